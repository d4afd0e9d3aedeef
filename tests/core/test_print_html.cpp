// The HTML page of a selection and its export with the picture copy.
#include "core/print/HtmlExport.h"

#include "fixtures/print/KtnPrintPara.h"
#include "fixtures/print/PrintTestSupport.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so callers that need real content assert
// non-emptiness first and a missing golden file fails as such, not as a mismatch.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kTitle = QStringLiteral("Actuator Selection");

} // namespace

// The page is checked for its 13 lines first, then byte for byte against the golden file under
// KVS_TEST_DATA_DIR, so any change to a line, the line order or the bytes HtmlPageBytes makes from
// them fails here.
TEST(HtmlPage, KtnPageMatchesTheGoldenFile) {
    const QStringList lines = BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("ktn_page"));
    EXPECT_EQ(lines.size(), 13);
    const QByteArray golden = readFile(QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/print/ktn_page.html"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(HtmlPageBytes(lines), golden);
}

TEST(HtmlPage, TheLanguagesFontLeadsEveryFontList) {
    TPrintPara p = KtnPrintPara();
    p.FontName = QStringLiteral("Noto Sans CJK SC");
    const QStringList lines = BuildHtmlPage(p, kTitle, QStringLiteral("p"));
    EXPECT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines[1].contains(QLatin1String("font-family: 'Noto Sans CJK SC', 'DejaVu Sans', sans-serif")))
        << lines[1].toStdString();
    const QString page = lines.join(QLatin1Char('\n'));
    EXPECT_EQ(page.count(QLatin1String("face=\"Noto Sans CJK SC, Arial\"")), 2);
    EXPECT_FALSE(page.contains(QLatin1String("face=\"Arial\"")));
}

TEST(HtmlPage, TextsFromTheUserAndTheCatalogueAreEscaped) {
    const QString raw = QStringLiteral("<b>\"A&B\"</b>");
    const QString escaped = QStringLiteral("&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;");
    // Each of these texts is tried on its own, so a failure points at one field through the value
    // streamed with the expectation.
    QString TPrintPara::* const fields[] = {
        &TPrintPara::Title,          &TPrintPara::User,          &TPrintPara::PrintDate,     &TPrintPara::Remarks,
        &TPrintPara::TitleCaption,   &TPrintPara::UserCaption,   &TPrintPara::DateCaption,   &TPrintPara::RemarksCaption,
        &TPrintPara::PictureCaption, &TPrintPara::InputCaption,  &TPrintPara::ResultCaption, &TPrintPara::SeriesTitle,
        &TPrintPara::SeriesCaption,   // shown in place of the English SeriesTitle once the dialog set it
    };
    // A fresh KtnPrintPara each round keeps the raw text of an earlier field from showing up in a
    // later check.
    for (QString TPrintPara::* field : fields) {
        TPrintPara p = KtnPrintPara();
        p.*field = raw;
        const QString page = BuildHtmlPage(p, kTitle, QStringLiteral("p")).join(QLatin1Char('\n'));
        EXPECT_TRUE(page.contains(escaped)) << (p.*field).toStdString();
        EXPECT_FALSE(page.contains(raw));
    }
    // All texts set here appear together, and the page title argument is raw as well, so the count
    // below covers every place they reach.
    TPrintPara p = KtnPrintPara();
    p.Inputs[1] = {raw, raw, raw};   // also the first value under the picture
    p.Inputs[0].Value = raw;
    p.Results[3] = {raw, raw, raw, raw, raw};
    p.ResultNames.Range = raw;
    const QString page = BuildHtmlPage(p, raw, QStringLiteral("p")).join(QLatin1Char('\n'));
    EXPECT_FALSE(page.contains(raw));
    // The expected count is 2 for the title, 4 for the three fields of Inputs[1] and the value of
    // Inputs[0], 1 for the repeat of the first value under the picture, 5 for the fields of
    // Results[3] and 1 for the Range heading, 13 in all.
    EXPECT_EQ(page.count(escaped), 2 /*title*/ + 4 /*inputs*/ + 1 /*first value*/ + 5 /*result*/ + 1 /*heading*/);
}

TEST(HtmlPage, RemarksKeepTheirLineBreaks) {
    TPrintPara p = KtnPrintPara();
    p.Remarks = QStringLiteral("first\r\nsecond");
    const QStringList lines = BuildHtmlPage(p, kTitle, QStringLiteral("p"));
    EXPECT_TRUE(lines[11].contains(QLatin1String("Remarks:first<br>second</td>")));
    // The page keeps its 13 lines.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
}

// A default TPrintPara has no results and gives an empty string. In the row, " Speed " keeps its
// spaces, while the all-space text and the null text both become two &nbsp entities. The five
// cells have widths 315, 173, 152, 137 and 119 and a height of 32.
TEST(HtmlPage, ResultRowsShowBlankTextsAsTwoSpaces) {
    TPrintPara p;
    EXPECT_EQ(GetResultHtml(p), QString());
    p.Results = {{QStringLiteral(" Speed "), QStringLiteral("   "), QString(), QStringLiteral("0 ~ 1"), QStringLiteral("OK")}};
    EXPECT_EQ(GetResultHtml(p),
              QStringLiteral("<tr><td align=\"center\" width=\"315\" height=\"32\" > Speed </td>"
                             "<td align=\"center\" width=\"173\" height=\"32\" >&nbsp;&nbsp;</td>"
                             "<td align=\"center\" width=\"152\" height=\"32\" >&nbsp;&nbsp;</td>"
                             "<td align=\"center\" width=\"137\" height=\"32\" >0 ~ 1</td>"
                             "<td align=\"center\" width=\"119\" height=\"32\" >OK</td></tr>"));
}

// The table opens with a spacer row, then has one row per input. The sub-name "   " is blank, so
// Speed gets a single caption line "Speed:". The sub-name "push" adds a <p> line and the colon
// moves after it. Each value is set between nbsp entities, so an empty value leaves only those
// entities.
TEST(HtmlPage, InputRowsGetASecondCaptionLineOnlyForARealSubName) {
    TPrintPara p;
    p.Inputs = {{QStringLiteral("Speed"), QStringLiteral("   "), QString()},
                {QStringLiteral("Force"), QStringLiteral("push"), QStringLiteral("10N")}};
    EXPECT_EQ(GetInHtml(p),
              QStringLiteral("<div align=\"center\"><table border=\"0\" width=\"100%\" id=\"table4\" cellspacing=\"0\" "
                             "cellpadding=\"0\"><tr><td width=\"50%\" nowrap align=\"right\">&nbsp;&nbsp;</td>"
                             "<td nowrap>&nbsp;&nbsp;</td> </tr>"
                             "<tr><td width=\"50%\" nowrap align=\"right\">Speed:</td><td>&nbsp;&nbsp</td> </tr>"
                             "<tr><td width=\"50%\" nowrap align=\"right\">Force<p style=\"margin-top: 0; "
                             "margin-bottom: 0\">push:</td><td>&nbsp;10N&nbsp</td> </tr> </table> </div>"));
}

TEST(HtmlPage, PictureAddressIsTheEncodedFileName) {
    EXPECT_EQ(HtmlPictureSource(QStringLiteral("ktn_page")), QStringLiteral("ktn_page.bmp"));
    EXPECT_EQ(HtmlPictureSource(QStringLiteral("line 3 #2")), QStringLiteral("line%203%20%232.bmp"));
    const QStringList lines = BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("a b"));
    EXPECT_TRUE(lines[6].contains(QLatin1String("src=\"a%20b.bmp\"")));
}

// Before each test, PrintTestSupport prepares the program folder. The target folder receives the
// exports. QTemporaryDir removes both folders when the test ends.
class HtmlExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.isValid() && target.isValid());
        ASSERT_TRUE(printtest::PrepareProgramFolder(program.path()));
    }
    QTemporaryDir program;
    QTemporaryDir target;
};

// The Export folder does not exist beforehand. The reader checks the real format, so a JPEG that
// was only renamed would fail. The 180 by 150 size and the blue value 200 at the centre pixel (90,
// 75), within 12, allow for lossy decoding. Two entries mean only the page and the bitmap remain.
TEST_F(HtmlExport, WritesThePageAndABitmapCopyOfTheJpegPicture) {
    const QStringList lines = BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("ktn"));
    const QString folder = target.filePath(QStringLiteral("Export"));
    const THtmlExportResult result = ExportHtmlPage(lines, QStringLiteral("KTN/KTN_1"), folder, QStringLiteral("ktn"));
    EXPECT_TRUE(result.PageWritten) << result.Error.toStdString();
    EXPECT_EQ(result.Picture, TPictureCopy::Copied);
    EXPECT_EQ(readFile(folder + QStringLiteral("/ktn.html")), HtmlPageBytes(lines));

    QImageReader reader(folder + QStringLiteral("/ktn.bmp"));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage copy = reader.read();
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.size(), QSize(180, 150));
    EXPECT_NEAR(copy.pixelColor(90, 75).blue(), 200, 12);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2) << "no temporary files left";
}

// All three files hold "old" before the export. The page and the bitmap are replaced, and
// notes.txt is unchanged, so the export overwrites its own two files without clearing the folder.
TEST_F(HtmlExport, ReplacesAnEarlierExportAndLeavesOtherFilesAlone) {
    const QString folder = target.filePath(QStringLiteral("Export"));
    QDir().mkdir(folder);
    for (const char* name : {"ktn.html", "ktn.bmp", "notes.txt"}) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const QStringList lines = BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("ktn"));
    const THtmlExportResult result = ExportHtmlPage(lines, QStringLiteral("KTN/KTN_1"), folder, QStringLiteral("ktn"));
    EXPECT_TRUE(result.PageWritten);
    EXPECT_EQ(readFile(folder + QStringLiteral("/ktn.html")), HtmlPageBytes(lines));
    EXPECT_NE(readFile(folder + QStringLiteral("/ktn.bmp")), QByteArray("old"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/notes.txt")), QByteArray("old"));
}

// For "KTN/KTN_7" the result reports Missing. The page is still written, and no bitmap is created.
TEST_F(HtmlExport, AMissingPictureLeavesThePageWithoutItsPicture) {
    const QString folder = target.filePath(QStringLiteral("Export"));
    const THtmlExportResult result =
        ExportHtmlPage(BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("ktn")), QStringLiteral("KTN/KTN_7"), folder,
                       QStringLiteral("ktn"));
    EXPECT_TRUE(result.PageWritten);
    EXPECT_EQ(result.Picture, TPictureCopy::Missing);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ktn.html")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/ktn.bmp")));
}

// The parent "missing" does not exist. The export reports failure with a non-empty Error and
// creates neither folder level.
TEST_F(HtmlExport, OnlyOneFolderLevelIsMade) {
    const QString folder = target.filePath(QStringLiteral("missing/Export"));
    const THtmlExportResult result =
        ExportHtmlPage(BuildHtmlPage(KtnPrintPara(), kTitle, QStringLiteral("ktn")), QStringLiteral("KTN/KTN_1"), folder,
                       QStringLiteral("ktn"));
    EXPECT_FALSE(result.PageWritten);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("missing"))));
}
