#pragma once
// The selection as an HTML page with a copy of its mounting picture beside it:
// <folder>/<name>.html shows <name>.bmp. The page text is built by a pure function (golden-file
// tested); the files are written atomically, so an old page survives a failed export.
//
// Every text from the user or the catalogue is HTML-escaped; the page is UTF-8.
#include "core/print/PrintPara.h"

#include <QString>
#include <QStringList>

// The page of every series but those with a page of their own: 13 lines. programTitle heads the
// page; pageName (the file name without extension) names the picture copy.
QStringList BuildHtmlPage(const TPrintPara& para, const QString& programTitle, const QString& pageName);
// The input table and the result rows of the page.
QString GetInHtml(const TPrintPara& para);
QString GetResultHtml(const TPrintPara& para);

// Text for the page: <, >, & and " escaped.
QString HtmlText(const QString& text);
// The picture's address in the page: the file name, percent-encoded.
QString HtmlPictureSource(const QString& pageName);

// The lines of a page as the file holds them: UTF-8, each line ended by CR LF.
QByteArray HtmlPageBytes(const QStringList& lines);

// Writes the lines atomically; false with the reason in *error.
bool SaveLinesToFile(const QString& fileName, const QStringList& lines, QString* error = nullptr);

enum class TPictureCopy { Copied, Missing, WriteFailed };
// Writes the record's picture (img/<key>) as a Windows bitmap <folder>/<pageName>.bmp, replacing a
// file of that name.
TPictureCopy SaveImage(const QString& pictureKey, const QString& folder, const QString& pageName, QString* error = nullptr);

struct THtmlExportResult {
    bool PageWritten = false;
    TPictureCopy Picture = TPictureCopy::Missing;
    QString PageFile;
    QString Error;   // why the page or the picture could not be written
};

// The export into folder (made when missing; its parent must exist): the page, then the picture.
// A picture failure leaves the page without its picture.
THtmlExportResult ExportHtmlPage(const QStringList& lines, const QString& pictureKey, const QString& folder,
                                 const QString& pageName);
