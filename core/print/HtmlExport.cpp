/*
 * Turns a print job into an HTML page and writes it, with a bitmap copy of its picture, into a
 * chosen folder. BuildHtmlPage assembles the page as a list of lines from fixed table markup and
 * the job's escaped texts, with GetInHtml supplying the input table and GetResultHtml the result
 * rows. HtmlPageBytes joins the lines as UTF-8 with CR LF. ExportHtmlPage makes the folder if
 * needed, writes the page through SaveLinesToFile and, only once the page is written, writes the
 * picture through SaveImage. The page's img tag and the bitmap written by SaveImage both take
 * their name from the same pageName.
 */
#include "core/print/HtmlExport.h"

#include "platform/AtomicFile.h"

#include "core/print/ReportForms.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QUrl>

namespace {

// Pixel widths of the result table's columns in the order name, unit, value, range, verdict;
// headings and rows share them, so the columns line up.
const int kColumnWidths[5] = {315, 173, 152, 137, 119};

// column must be 0 to 4; text is inserted as given, so callers escape it first.
QString resultCell(int column, const QString& text) {
    return QStringLiteral("<td align=\"center\" width=\"%1\" height=\"32\" >").arg(kColumnWidths[column]) + text +
           QStringLiteral("</td>");
}

// Remarks keep their line breaks on the page, as on paper.
QString HtmlLines(const QString& text) {
    // Escaping comes first so the inserted <br> tags stay markup. CR LF is replaced before the
    // lone LF, so "a\r\nb" gives one break and no stray CR.
    QString out = HtmlText(text);
    out.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

} // namespace

QString HtmlText(const QString& text) { return text.toHtmlEscaped(); }

QString HtmlPictureSource(const QString& pageName) {
    // The extension is encoded with the name so the src matches the file SaveImage writes.
    // Letters, digits and - . _ ~ stay; everything else becomes %XX of its UTF-8 bytes, so "Pump
    // A" gives "Pump%20A.bmp". The result is pure ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(pageName + QStringLiteral(".bmp")));
}

QString GetInHtml(const TPrintPara& para) {
    QString s = QStringLiteral("<div align=\"center\">"
                               "<table border=\"0\" width=\"100%\" id=\"table4\" cellspacing=\"0\" cellpadding=\"0\">"
                               "<tr>"
                               "<td width=\"50%\" nowrap align=\"right\">&nbsp;&nbsp;</td>"
                               "<td nowrap>&nbsp;&nbsp;</td> </tr>");
    for (const TInPutNameValue& row : para.Inputs) {
        s += QStringLiteral("<tr><td width=\"50%\" nowrap align=\"right\">") + HtmlText(row.Name);
        // A SubName that is not blank goes on a second line of the same cell, and the colon then
        // follows the SubName instead of the name. A group heading with an empty Value still gets
        // its row.
        if (!row.SubName.trimmed().isEmpty())
            s += QStringLiteral("<p style=\"margin-top: 0; margin-bottom: 0\">") + HtmlText(row.SubName);
        s += QStringLiteral(":</td><td>&nbsp;") + HtmlText(row.Value) + QStringLiteral("&nbsp</td> </tr>");
    }
    return s + QStringLiteral(" </table> </div>");
}

// Only the data rows: BuildHtmlPage writes the table's opening tag and heading row and appends
// these after them.
QString GetResultHtml(const TPrintPara& para) {
    QString s;
    for (const TResultValue& row : para.Results) {
        const QString cells[5] = {row.Name, row.Unit, row.Value, row.Range, row.Verdict};
        s += QStringLiteral("<tr>");
        // A cell whose text is blank or only spaces gets two non-breaking spaces, so no data cell
        // is left empty.
        for (int c = 0; c < 5; ++c)
            s += resultCell(c, cells[c].trimmed().isEmpty() ? QStringLiteral("&nbsp;&nbsp;") : HtmlText(cells[c]));
        s += QStringLiteral("</tr>");
    }
    return s;
}

QStringList BuildHtmlPage(const TPrintPara& para, const QString& programTitle, const QString& pageName) {
    const QString T = HtmlText(programTitle);
    // The first input's value is shown centred under the picture; with no inputs that place stays
    // empty.
    const QString firstValue = para.Inputs.isEmpty() ? QString() : HtmlText(para.Inputs.first().Value);
    QStringList lines;
    lines << QStringLiteral("<html> <head> <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>") +
                 T + QStringLiteral("</title> </head>");
    // The language's font leads: the page shows its script whatever the browser's default font.
    const QString face = HtmlText(para.FontName.trimmed());
    // With a font name X the face lists read "X, Arial"; without one they read just Arial, and the
    // body gets no font style.
    const QString faces = face.isEmpty() ? QStringLiteral("Arial") : face + QStringLiteral(", Arial");
    lines << (face.isEmpty() ? QStringLiteral("<body leftmargin=\"10\" topmargin=\"10\">")
                             : QStringLiteral("<body leftmargin=\"10\" topmargin=\"10\" style=\"font-family: '%1', "
                                              "'DejaVu Sans', sans-serif\">").arg(face));
    lines << QStringLiteral("<h1><b><font size=\"5\" face=\"%1\">&nbsp;&nbsp;").arg(faces) + T +
                 QStringLiteral(" </font></b></h1></tr></table>");
    // Header row: each caption is followed by two spaces and its value, with the title on the
    // left, the user centred and the date on the right.
    lines << QStringLiteral(
                 "<div align=\"center\"><table border=\"1\" id=\"table1\" bordercolorlight=\"#000000\" cellpadding=\"0\" "
                 "cellspacing=\"0\" bordercolor=\"#FFFFFF\" class=\"ms-classic2-1000-main\" width=\"942\" height=\"38\" "
                 "style=\"border-top-width: 1px; border-bottom-width: 1px\"><tr><td valign=\"bottom\" "
                 "class=\"ms-classic2-1000-left\" width=\"202\"><font size=\"4\">") +
                 HtmlText(para.TitleCaption) + QStringLiteral(" &nbsp; ") + HtmlText(para.Title) +
                 QStringLiteral("</font></td><td valign=\"bottom\" class=\"ms-classic2-1000-left\" width=\"535\">"
                                "<p align=\"center\"><font size=\"4\">") +
                 HtmlText(para.UserCaption) + QStringLiteral(" &nbsp; ") + HtmlText(para.User) +
                 QStringLiteral("</font></td><td valign=\"bottom\" class=\"ms-classic2-1000-left\" height=\"34\" "
                                "width=\"205\"><p align=\"right\"><font size=\"4\">") +
                 HtmlText(para.DateCaption) + QStringLiteral(" &nbsp; ") + HtmlText(para.PrintDate) +
                 QStringLiteral("</font></td></tr></table></div>");
    lines << QStringLiteral("<p align=\"center\"><font face=\"%1\" size=\"4\">").arg(faces) + HtmlText(para.ShownSeriesTitle()) +
                 QStringLiteral("</font></p>");
    lines << QStringLiteral("<div align=\"center\"><table border=\"1\" width=\"948\" height=\"902\" id=\"table2\" "
                            "bordercolorlight=\"#000000\" bordercolordark=\"#FFFFFF\" cellspacing=\"0\" cellpadding=\"0\">"
                            "<tr><td width=\"469\" align=\"left\" valign=\"top\">");
    // Left cell: the picture caption, the image whose src is HtmlPictureSource(pageName), and the
    // first input value below it.
    lines << QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" width=\"467\" height=\"290\"><tr><td colspan=\"2\" "
                            "height=\"10\"></td></tr><tr><td width=\"15\"></td><td height=\"280\" width=\"452\"><table "
                            "cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"100%\" height=\"100%\"><tr><td "
                            "align=\"left\" valign=\"top\" height=\"10%\" width=\"100%\">") +
                 HtmlText(para.PictureCaption) +
                 QStringLiteral("</td></tr> <tr><td align=\"center\" height=\"90%\" width=\"100%\"><img border=\"0\" src=\"") +
                 HtmlPictureSource(pageName) +
                 QStringLiteral("\" align=\"middle\"></td></tr></table></td></tr></table><div align=\"center\">"
                                "<table border=\"0\" width=\"100%\" id=\"table5\" cellspacing=\"0\" cellpadding=\"0\">"
                                "<tr><td align=\"center\">") +
                 firstValue + QStringLiteral("</td></tr></table></div></td> ");
    lines << QStringLiteral("<td width=\"473\" height=\"299\" align=\"left\"><table cellpadding=\"0\" cellspacing=\"0\" "
                            "width=\"471\" height=\"292\"><tr><td colspan=\"2\" height=\"10\"></td></tr><tr><td "
                            "width=\"15\"></td><td height=\"282\" width=\"456\"><table cellpadding=\"0\" cellspacing=\"0\" "
                            "border=\"0\" width=\"100%\" height=\"100%\"><tr><td align=\"left\" valign=\"top\" "
                            "height=\"100%\" width=\"100%\">") +
                 HtmlText(para.InputCaption) + GetInHtml(para);
    lines << QStringLiteral("</td></tr></table></td></tr></table></td></tr>");
    // The heading row uses the same cell builder as the rows, so headings and values share column
    // widths; unlike a row cell, an empty heading stays empty.
    QString results = QStringLiteral(
                          "<tr><td colspan=\"2\" align=\"left\" valign=\"top\" height=\"436\"><table cellpadding=\"0\" "
                          "cellspacing=\"0\" width=\"942\" height=\"435\"><tr><td colspan=\"2\" height=\"20\"></td></tr>"
                          "<tr><td width=\"15\"></td><td height=\"415\" width=\"927\"><table cellpadding=\"0\" "
                          "cellspacing=\"0\" border=\"0\" width=\"927\" height=\"415\"><tr><td align=\"left\" "
                          "valign=\"top\" height=\"415\" width=\"927\">") +
                      HtmlText(para.ResultCaption) +
                      QStringLiteral("<table border=\"1\" bordercolorlight=\"#000000\" bordercolordark=\"#FFFFFF\" "
                                     "cellspacing=\"0\" cellpadding=\"0\" width=\"908\" id=\"table3\" height=\"213\"><tr>");
    const QString headings[5] = {para.ResultNames.Name, para.ResultNames.Unit, para.ResultNames.Value,
                                 para.ResultNames.Range, para.ResultNames.Verdict};
    for (int c = 0; c < 5; ++c)
        results += resultCell(c, HtmlText(headings[c]));
    lines << results + QStringLiteral("</tr>") + GetResultHtml(para);
    lines << QStringLiteral("</table></td></tr></table></td></tr></table></td></tr>");
    // Remarks keep their line breaks through HtmlLines; this line also closes the outer layout
    // table and its centring div.
    lines << QStringLiteral("<tr><td colspan=\"2\" align=\"left\" valign=\"top\" height=\"165\"> <table cellpadding=\"0\" "
                            "cellspacing=\"0\" width=\"944\" height=\"165\"> <tr> <td colspan=\"2\" height=\"20\"></td> "
                            "</tr> <tr> <td width=\"15\"></td><td height=\"145\" width=\"929\"><table cellpadding=\"0\" "
                            "cellspacing=\"0\" border=\"0\" width=\"100%\" height=\"100%\"> <tr><td align=\"left\" "
                            "valign=\"top\" height=\"100%\" width=\"100%\">") +
                 HtmlText(para.RemarksCaption) + HtmlLines(para.Remarks) +
                 QStringLiteral("</td></tr></table></td></tr></table></td></tr></table></div>");
    lines << QStringLiteral("</body></html>");
    return lines;
}

// Every line ends in CR LF, the last one too, so 13 lines give 13 line ends.
QByteArray HtmlPageBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The whole byte string is handed to WriteFileAtomically, which puts the reason for a failure into
// *error.
bool SaveLinesToFile(const QString& fileName, const QStringList& lines, QString* error) {
    return platform::WriteFileAtomically(fileName, HtmlPageBytes(lines), error);
}

TPictureCopy SaveImage(const QString& pictureKey, const QString& folder, const QString& pageName, QString* error) {
    const TReportPicture source = LoadReportPicture(pictureKey);
    // With nothing to copy the folder is left untouched, so a bitmap of the same name left there
    // by an earlier export stays.
    if (source.isNull())
        return TPictureCopy::Missing;
    // Encoding happens in memory first, so a picture that cannot be encoded writes no file at all.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    // 24 bits per pixel: what a JPEG holds, and what every viewer reads.
    QImageWriter writer(&encoded, "bmp");
    // Converting to RGB888 drops any alpha channel before encoding.
    if (!writer.write(source.Picture.convertToFormat(QImage::Format_RGB888))) {
        if (error)
            *error = writer.errorString();
        return TPictureCopy::WriteFailed;
    }
    // pageName plus .bmp, the same name HtmlPictureSource puts into the page.
    if (!platform::WriteFileAtomically(QDir(folder).filePath(pageName + QStringLiteral(".bmp")), encoded.data(), error))
        return TPictureCopy::WriteFailed;
    return TPictureCopy::Copied;
}

THtmlExportResult ExportHtmlPage(const QStringList& lines, const QString& pictureKey, const QString& folder,
                                 const QString& pageName) {
    THtmlExportResult result;
    // PageFile is set before anything can fail, so the result names the intended page even when
    // the folder could not be made.
    result.PageFile = QDir(folder).filePath(pageName + QStringLiteral(".html"));
    // QDir::mkdir makes only the last level; with a missing parent it fails, and the export stops
    // before any file is written.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        result.Error = QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // The picture is tried only after the page is written; when the page fails, Picture keeps its
    // default Missing and Error holds the page's reason.
    result.PageWritten = SaveLinesToFile(result.PageFile, lines, &result.Error);
    if (!result.PageWritten)
        return result;
    // A picture failure sets Error while PageWritten stays true, so callers tell the cases apart
    // by both fields.
    result.Picture = SaveImage(pictureKey, folder, pageName, &result.Error);
    return result;
}
