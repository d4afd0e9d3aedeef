// The print record helpers, the report layouts and their page: remarks wrapping, the choice of
// layout, the rows built from the record, the picture, and the KTN page as PDF.
#include "core/print/PrintPara.h"
#include "core/print/ReportForms.h"
#include "core/print/ReportModel.h"

#include "fixtures/print/KtnPrintPara.h"
#include "fixtures/print/PrintTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The line break that WrapRemarks puts between wrapped lines; the PDF test also splits the remarks
// on it to find each printed line.
const QString kCrLf = QStringLiteral("\r\n");

// Fixed report texts for every fill. FillReport puts ProgramTitle into QRLabTitle, MakerName into
// QRLabel17 and Version into QRVersion. When the record has no results, the Headings fill the
// result table's captions.
TReportTexts texts() {
    TReportTexts t;
    t.ProgramTitle = QStringLiteral("Actuator Selection");
    t.Version = QStringLiteral("Version: 3.1.32");
    t.MakerName = QStringLiteral("KVS");
    t.Headings = {QStringLiteral("Item"), QStringLiteral("Unit"), QStringLiteral("Value"), QStringLiteral("Range"),
                  QStringLiteral("Verdict")};
    return t;
}

// Answers an empty QRectF when no item has that name, so a missing item fails the comparisons on
// its zero size and position instead of dereferencing null.
QRectF rectOf(const TReport& r, const QString& name) {
    const TReportItem* item = r.item(name);
    return item ? item->rect : QRectF();
}

// An item's position in the report's list, which the tests treat as paint order (a higher index is
// painted later); -1 when the name is absent.
int indexOf(const TReport& r, const QString& name) {
    for (int i = 0; i < r.count(); ++i)
        if (r.at(i).name == name)
            return i;
    return -1;
}

// Counts the items whose names begin with the prefix. "Cell" counts every Cell<row>_<column> item
// and "InputValue" every input row's value.
int countPrefixed(const TReport& r, const QString& prefix) {
    int n = 0;
    for (int i = 0; i < r.count(); ++i)
        n += r.at(i).name.startsWith(prefix) ? 1 : 0;
    return n;
}

// Starts from the KTN record and pads it to exactly the asked counts. Input rows are padded with
// "Extra" rows valued "1mm", results with copies of the first result. For example, withRows(2, 1)
// keeps only the record's first two inputs and first result.
TPrintPara withRows(int inputs, int results) {
    TPrintPara p = KtnPrintPara();
    while (p.Inputs.size() < inputs)
        p.Inputs.append({QStringLiteral("Extra"), QString(), QStringLiteral("1mm")});
    // resize also cuts the list down when the KTN record already holds more rows than asked.
    p.Inputs.resize(inputs);
    while (p.Results.size() < results)
        p.Results.append(p.Results.first());
    p.Results.resize(results);
    return p;
}

} // namespace

// WrapRemarks breaks a remark into lines of at most 50 characters and keeps the CR LF breaks the
// user typed.
TEST(PrintRecord, RemarksAreWrappedAtFiftyCharactersKeepingTypedBreaks) {
    const QString a50(50, QLatin1Char('a'));
    struct Case {
        const char* name;
        QString in, out;
    };
    // A typed break ends a line and restarts the count. "ab" then 60 c's gives "ab", 50 c's and 10
    // c's. 49 characters before a typed break get no extra break. 120 characters give 50, 50 and
    // 20.
    const Case cases[] = {
        {"exactly 50", a50, a50},
        {"51 gives 50 and 1", a50 + QLatin1Char('b'), a50 + kCrLf + QLatin1Char('b')},
        {"typed break first", QStringLiteral("ab") + kCrLf + QString(60, QLatin1Char('c')),
         QStringLiteral("ab") + kCrLf + QString(50, QLatin1Char('c')) + kCrLf + QString(10, QLatin1Char('c'))},
        {"break starting at 49", QString(49, QLatin1Char('d')) + kCrLf + QString(5, QLatin1Char('e')),
         QString(49, QLatin1Char('d')) + kCrLf + QString(5, QLatin1Char('e'))},
        {"120 characters", QString(120, QLatin1Char('f')),
         QString(50, QLatin1Char('f')) + kCrLf + QString(50, QLatin1Char('f')) + kCrLf + QString(20, QLatin1Char('f'))},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString wrapped = WrapRemarks(c.in);
        EXPECT_EQ(wrapped, c.out);
        // Every wrapped line, checked on its own, stays within the 50-character limit.
        for (const QString& line : wrapped.split(kCrLf))
            EXPECT_LE(line.size(), 50);
    }
}

// ChooseReportLayout compares the series title and the language exactly, case included.
TEST(PrintRecord, LayoutFollowsTheExactSeriesTitleAndLanguage) {
    struct Case {
        const char* title;
        const char* language;
        TReportLayout layout;
    };
    // Only "KTE-Z Series" with "German" picks Layout2 and "RV4E/RV4E-Z Series" with "Italian"
    // picks Layout3. A case difference, another language or an empty title falls back to Layout1.
    const Case cases[] = {
        {"KTN Series", "English", TReportLayout::Layout1},
        {"KTE-Z Series", "German", TReportLayout::Layout2},
        {"KTE-Z series", "German", TReportLayout::Layout1},
        {"RV4E/RV4E-Z Series", "Italian", TReportLayout::Layout3},
        {"RV4E/RV4E-Z Series", "italian", TReportLayout::Layout1},
        {"RV4E/RV4E-Z Series", "English", TReportLayout::Layout1},
        {"", "Italian", TReportLayout::Layout1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseReportLayout(QLatin1String(c.title), QLatin1String(c.language)), c.layout)
            << c.title << " / " << c.language;
}

// The preview's title: the series of the record's English title put into the language's pattern;
// anything else shown as it is.
TEST(PrintRecord, TheSeriesTitleIsShownInTheLanguagesWords) {
    struct Case {
        const char* title;
        const char* pattern;
        const char* shown;
    };
    // A title shaped "<name> Series" has its name put into the pattern's %1, after one leading
    // blank is dropped. A title of another shape, or a pattern without %1 (the message ID itself),
    // comes back as the title unchanged.
    const Case cases[] = {
        {"KTD Series", "%1 Series", "KTD Series"},
        {"KTD Series", "Baureihe %1", "Baureihe KTD"},
        {"RV4E/RV4E-Z Series", "%1 系列", "RV4E/RV4E-Z 系列"},
        {" LW4T/TT Series", "Serie %1", "Serie LW4T/TT"},   // a definition's leading blank dropped
        {"KTE-Z series", "Baureihe %1", "KTE-Z series"},     // not the definitions' shape
        {" Series", "Baureihe %1", " Series"},               // no series named
        {"", "Baureihe %1", ""},
        {"KTD Series", "MSGSeriesTitle", "KTD Series"},      // no pattern: no language file
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeriesTitleInWords(QString::fromUtf8(c.title), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.shown))
            << c.title << " / " << c.pattern;
}

// Clear must also empty the nested ResultNames, not only the top-level strings and lists.
TEST(PrintRecord, ClearEmptiesEveryField) {
    TPrintPara p = KtnPrintPara();
    p.Clear();
    EXPECT_TRUE(p.Title.isEmpty());
    EXPECT_TRUE(p.RemarksCaption.isEmpty());
    EXPECT_TRUE(p.SeriesTitle.isEmpty());
    EXPECT_TRUE(p.Inputs.isEmpty());
    EXPECT_TRUE(p.Results.isEmpty());
    EXPECT_TRUE(p.ResultNames.Verdict.isEmpty());
}

// Up to 12 input rows fit the design; every row beyond that grows the input boxes and pushes
// everything below them down.
TEST(ReportLayout, MoreThanTwelveInputRowsGrowTheBoxesAndMoveTheResultsDown) {
    struct Case {
        const char* name;
        TReportLayout layout;
        int rows;
        double boxHeight, shape3Top, shape4Top, line9Top, label10Top, memoTop, memoHeight;
    };
    // In layouts 1 and 3 the 13th row adds 50: the boxes grow 321 to 371, and the result shapes,
    // line, label and memo all move down 50. The memo shrinks from 143 to 91. Layout 2 grows by 30
    // (321 to 351), its memo moves 26 and shrinks from 67 to 44.
    const Case cases[] = {
        {"layout 1, 12 rows", TReportLayout::Layout1, 12, 321, 472, 528, 560, 496, 930, 143},
        {"layout 1, 13 rows", TReportLayout::Layout1, 13, 371, 522, 578, 610, 546, 980, 91},
        {"layout 3, 13 rows", TReportLayout::Layout3, 13, 371, 522, 578, 610, 546, 980, 91},
        {"layout 2, 12 rows", TReportLayout::Layout2, 12, 321, 434, 466, 486, 441, 1008, 67},
        {"layout 2, 13 rows", TReportLayout::Layout2, 13, 351, 464, 496, 516, 471, 1034, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unique_ptr owns the detail that CreateReportDetail returns for the chosen layout.
        std::unique_ptr<TReportDetail> report(CreateReportDetail(c.layout));
        // A null QImage fills the report without a picture.
        report->FillReport(withRows(c.rows, 3), texts(), QImage());
        const TReport& r = report->QuickRMain;
        EXPECT_EQ(rectOf(r, "QRShape1").height(), c.boxHeight);
        EXPECT_EQ(rectOf(r, "QRShape2").height(), c.boxHeight);
        EXPECT_EQ(rectOf(r, "QRShape3").top(), c.shape3Top);
        for (const char* name : {"QRShape4", "QRShape5", "QRShape6", "QRShape7", "QRShape8"})
            EXPECT_EQ(rectOf(r, name).top(), c.shape4Top) << name;
        EXPECT_EQ(rectOf(r, "QRShape9").top(), c.line9Top);
        EXPECT_EQ(rectOf(r, "QRLabel10").top(), c.label10Top);
        EXPECT_EQ(rectOf(r, "QRMemo1").top(), c.memoTop);
        EXPECT_EQ(rectOf(r, "QRMemo1").height(), c.memoHeight);
        // One InputValue item per input row, whatever the row count.
        EXPECT_EQ(countPrefixed(r, "InputValue"), c.rows);
        // The last input row still lies inside its box.
        EXPECT_LT(rectOf(r, QStringLiteral("InputValue%1").arg(c.rows - 1)).bottom(), rectOf(r, "QRShape2").bottom());
    }
}

TEST(ReportLayout, InputRowsArePlacedFromTheInputBox) {
    // Row 0 gets a 30-character value and row 1 a 31-character one, on either side of the length
    // limit. Row 2 gets a sub-name, and an appended fourth row has a sub-name of blanks only.
    TPrintPara p = withRows(3, 1);
    p.Inputs[0].Value = QString(30, QLatin1Char('v'));
    p.Inputs[1].Value = QString(31, QLatin1Char('w'));
    p.Inputs[2].SubName = QStringLiteral("at rod end");
    p.Inputs.append({QStringLiteral("Blank sub"), QStringLiteral("   "), QStringLiteral("1")});

    struct Case {
        const char* name;
        TReportLayout layout;
        double L2, T2, valueLeft, normalPt, longPt, longHeight;
    };
    // L2 and T2 are the input box's left and top edges. valueLeft is the offset of the value
    // column inside the box. The point sizes and height belong to the normal and the long value
    // labels.
    const Case cases[] = {
        {"layout 1", TReportLayout::Layout1, 400, 152, 170, 10, 8, 30},
        {"layout 2", TReportLayout::Layout2, 274, 114, 230, 8, 7, 30},
        {"layout 3", TReportLayout::Layout3, 256, 152, 350, 10, 8, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TReportDetail> report(CreateReportDetail(c.layout));
        report->FillReport(p, texts(), QImage());
        const TReport& r = report->QuickRMain;
        // Rows start 40 below the box top in layouts 1 and 3, and 30 in layout 2. In layout 1, row
        // 2's value sits at 152 + 40 + 2 * 20 = 232.
        const double captionTop = c.layout == TReportLayout::Layout2 ? 30 : 40;
        // A caption with a sub-name is raised 6 above its row, so name and sub-name stack around
        // it. In layout 1, InputCaption2 sits at 152 + 34 + 40 = 226.
        const double subCaptionTop = c.layout == TReportLayout::Layout2 ? 24 : 34;

        // 30 characters: the normal value label; 31: the two-line box in the smaller type.
        const TReportItem* normal = r.item(QStringLiteral("InputValue0"));
        const TReportItem* longer = r.item(QStringLiteral("InputValue1"));
        ASSERT_TRUE(normal && longer);
        EXPECT_EQ(normal->pointSize, c.normalPt);
        EXPECT_EQ(normal->rect.height(), 15);
        EXPECT_EQ(longer->pointSize, c.longPt);
        EXPECT_EQ(longer->rect.height(), c.longHeight);
        EXPECT_LE(longer->rect.right(), rectOf(r, "QRShape2").right());
        // Each row is 20 below the previous one. In layout 1 the values sit at left 570 and tops
        // 192, 212, 232 and 252.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rectOf(r, QStringLiteral("InputValue%1").arg(i)).left(), c.L2 + c.valueLeft);
            EXPECT_EQ(rectOf(r, QStringLiteral("InputValue%1").arg(i)).top(), c.T2 + captionTop + 20 * i);
            // Captions end left of the values.
            EXPECT_LT(rectOf(r, QStringLiteral("InputCaption%1").arg(i)).right(), c.L2 + c.valueLeft);
        }

        // A second caption line: the name without colon above, the sub-name with colon below.
        EXPECT_EQ(r.item(QStringLiteral("InputCaption2"))->text, p.Inputs[2].Name);
        // The raised caption keeps the row's 20-step and is only shifted by the sub-caption
        // offset.
        EXPECT_EQ(rectOf(r, QStringLiteral("InputCaption2")).top(), c.T2 + subCaptionTop + 40);
        ASSERT_NE(r.item(QStringLiteral("InputSubName2")), nullptr);
        EXPECT_EQ(r.item(QStringLiteral("InputSubName2"))->text, QStringLiteral("at rod end:"));
        // A sub-name of blanks counts as none.
        EXPECT_EQ(r.item(QStringLiteral("InputCaption3"))->text, QStringLiteral("Blank sub:"));
        // An all-blank sub-name creates no InputSubName item, and the caption keeps its colon.
        EXPECT_EQ(r.item(QStringLiteral("InputSubName3")), nullptr);
        EXPECT_EQ(countPrefixed(r, "InputSubName"), 1);
    }
}

// Long captions of other languages stay where they belong: a heading inside its column, an input
// caption inside the input box (set smaller by the painter, never run over a rule).
TEST(ReportLayout, LongHeadingsAndCaptionsAreFittedToTheirColumnAndBox) {
    // A long Russian range heading and a long Japanese input caption try to run past their column
    // and box.
    TPrintPara p = withRows(2, 2);
    p.ResultNames.Range = QStringLiteral("Допустимый диапазон значений");
    p.Inputs[0].Name = QStringLiteral("負荷のオーバーハング（重心まで）負荷のオーバーハング");
    for (TReportLayout layout : {TReportLayout::Layout1, TReportLayout::Layout2, TReportLayout::Layout3}) {
        std::unique_ptr<TReportDetail> report(CreateReportDetail(layout));
        report->FillReport(p, texts(), QImage());
        const TReport& r = report->QuickRMain;
        const TReportItem* heading = r.item(QStringLiteral("QRLabel14"));
        ASSERT_TRUE(heading);
        // autoSize is off, so the text cannot widen the item beyond its fixed rectangle.
        EXPECT_FALSE(heading->autoSize);
        // QRLabel14 must lie between the dividers QRShape7 and QRShape8, which bound the range
        // column.
        EXPECT_GE(heading->rect.left(), rectOf(r, "QRShape7").left());
        EXPECT_LE(heading->rect.right(), rectOf(r, "QRShape8").left());
        const TReportItem* caption = r.item(QStringLiteral("InputCaption0"));
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->autoSize);
        EXPECT_GT(caption->rect.left(), rectOf(r, "QRShape2").left());
    }
}

TEST(ReportLayout, ResultTableHasOneRowPerResultAndDividersOnTop) {
    struct Case {
        const char* name;
        TReportLayout layout;
        int rows;
        double frameHeight, cellTop0, cellStep;
    };
    // Frame height is (rows + 1) times the row step: 28 in layout 1 (1 row 56, 10 rows 308) and 18
    // in layout 2 (36 and 198). The first cell row lies one step plus 8 or 4 below the frame top,
    // at 528 or 466.
    const Case cases[] = {
        {"layout 1, one row", TReportLayout::Layout1, 1, 56, 528 + 36, 28},
        {"layout 1, ten rows", TReportLayout::Layout1, 10, 308, 528 + 36, 28},
        {"layout 2, one row", TReportLayout::Layout2, 1, 36, 466 + 22, 18},
        {"layout 2, ten rows", TReportLayout::Layout2, 10, 198, 466 + 22, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TReportDetail> report(CreateReportDetail(c.layout));
        // Twelve inputs keep the table at its unshifted design top, the top of the 12-row case
        // above.
        const TPrintPara p = withRows(12, c.rows);
        report->FillReport(p, texts(), QImage());
        const TReport& r = report->QuickRMain;
        EXPECT_EQ(rectOf(r, "QRShape4").height(), c.frameHeight);
        EXPECT_EQ(rectOf(r, "QRShape8").height(), c.frameHeight);
        // Rows are separated by lines, so n rows need n - 1 RowLine items and a single row needs
        // none.
        EXPECT_EQ(countPrefixed(r, "RowLine"), c.rows - 1);
        // Each result row gives five cells, one per column from name to verdict.
        EXPECT_EQ(countPrefixed(r, "Cell"), 5 * c.rows);
        // With results present, the headings come from the record's ResultNames rather than from
        // texts().
        EXPECT_EQ(r.item(QStringLiteral("QRLabel11"))->text, QStringLiteral("Check"));
        EXPECT_EQ(r.item(QStringLiteral("QRLabel15"))->text, QStringLiteral("Verdict"));
        const int last = c.rows - 1;
        // Example: layout 1 with ten rows puts Cell9_0 at 564 + 28 * 9 = 816.
        EXPECT_EQ(rectOf(r, QStringLiteral("Cell%1_0").arg(last)).top(), c.cellTop0 + c.cellStep * last);
        EXPECT_EQ(r.item(QStringLiteral("Cell%1_4").arg(last))->text, p.Results[last].Verdict);
        // Cells are centred between the dividers of their column.
        EXPECT_EQ(rectOf(r, "Cell0_1").left(), rectOf(r, "QRShape5").left());
        EXPECT_EQ(rectOf(r, "Cell0_1").right(), rectOf(r, "QRShape6").left());
        // The row lines are white boxes; the dividers must be painted over them.
        if (c.rows > 1) {
            // QRShape5 must come after the last RowLine in the list, or the white row boxes would
            // cover the divider.
            EXPECT_GT(indexOf(r, "QRShape5"), indexOf(r, QStringLiteral("RowLine%1").arg(c.rows - 2)));
        }
        // The table frame is listed before the first cell, so the cells' text is painted over it.
        EXPECT_LT(indexOf(r, "QRShape8"), indexOf(r, "Cell0_0"));
    }
}

// With no results the frame keeps its design heights of 190 and 185, and the headings are the
// texts' Headings.
TEST(ReportLayout, WithoutResultsTheTableKeepsItsDesignSizeAndHeadings) {
    TFrmpringdetael report;
    report.FillReport(withRows(12, 0), texts(), QImage());
    const TReport& r = report.QuickRMain;
    EXPECT_EQ(rectOf(r, "QRShape4").height(), 190);
    EXPECT_EQ(rectOf(r, "QRShape5").height(), 185);
    EXPECT_EQ(countPrefixed(r, "Cell"), 0);
    EXPECT_EQ(r.item(QStringLiteral("QRLabel11"))->text, QStringLiteral("Item"));
    EXPECT_EQ(r.item(QStringLiteral("QRLabel14"))->text, QStringLiteral("Range"));
}

// The second, smaller fill must rebuild from the design. The 12-row values 321 and 528 come back,
// and no cells, rows or lines of the 14-input, 10-result fill remain.
TEST(ReportLayout, ASecondFillLeavesNothingOfTheFirst) {
    TFrmpringdetael report;
    report.FillReport(withRows(14, 10), texts(), QImage());
    report.FillReport(withRows(2, 1), texts(), QImage());
    const TReport& r = report.QuickRMain;
    EXPECT_EQ(countPrefixed(r, "InputCaption"), 2);
    EXPECT_EQ(countPrefixed(r, "Cell"), 5);
    EXPECT_EQ(countPrefixed(r, "RowLine"), 0);
    EXPECT_EQ(rectOf(r, "QRShape2").height(), 321);
    EXPECT_EQ(rectOf(r, "QRShape4").top(), 528);
}

TEST(ReportLayout, HeaderAndCaptionsComeFromTheRecord) {
    const TPrintPara p = KtnPrintPara();
    TFrmpringdetael report;
    report.FillReport(p, texts(), QImage());
    const TReport& r = report.QuickRMain;
    // Pairs of item name and expected text: the record's captions and values, plus the three fixed
    // texts from texts().
    const std::pair<const char*, QString> expected[] = {
        {"QRLabTitle", QStringLiteral("Actuator Selection")},
        {"QRLabel1", p.TitleCaption}, {"QRLabel2", p.Title},         {"QRLabel3", p.UserCaption},
        {"QRLabel4", p.User},         {"QRLabel5", p.DateCaption},   {"QRLabel6", p.PrintDate},
        {"QRLabSeriesName", p.SeriesTitle}, {"QRLabel7", p.PictureCaption}, {"QRLabel8", p.InputCaption},
        {"QRLabel9", p.MountingText}, {"QRLabel10", p.ResultCaption}, {"QRLabel16", p.RemarksCaption},
        {"QRMemo1", p.Remarks},       {"QRLabel17", QStringLiteral("KVS")},
        {"QRVersion", QStringLiteral("Version: 3.1.32")},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(r.item(QLatin1String(name))->text, text) << name;
}

// Only these keys get a stretched picture: NUR_2 (also with a suffix), BHN_1, BHN_2 and BHNJ_2.
// NUR_1, a bare NUR_, BHN_3 and KTN_1 do not.
TEST(ReportPicture, FlatPicturesAreTheNurAndBhnOnes) {
    const std::pair<const char*, bool> cases[] = {
        {"NUR/NUR_2", true},       {"NUR/NUR_2English", true}, {"NUR/NUR_1", false},
        {"NUR/NUR_", false},       {"BHN/BHN_1", true},        {"BHN/BHN_2", true},
        {"BHN/BHN_3", false},      {"BHNJ/BHNJ_2", true},      {"KTN/KTN_1", false},
    };
    for (const auto& [key, stretched] : cases)
        EXPECT_EQ(IsStretchedPicture(QLatin1String(key)), stretched) << key;
}

TEST(ReportPicture, StretchedPictureFillsTheWidthAtAFlatterHeight) {
    TFrmpringdetael report;
    TPrintPara p = KtnPrintPara();
    p.PictureKey = QStringLiteral("BHN/BHN_1");
    report.FillReport(p, texts(), QImage(200, 300, QImage::Format_RGB32));
    const TReportItem* image = report.QuickRMain.item(QStringLiteral("QRImgPos"));
    EXPECT_TRUE(image->stretch);
    // The stretched picture keeps the full width of 347. Its top moves down by (249 - 208) / 2 =
    // 20.5, truncated to 20.
    EXPECT_EQ(image->rect, QRectF(48, 192 + 20, 347, 208));   // 0.694 * 300 = 208, centred in 249

    p.PictureKey = QStringLiteral("KTN/KTN_1");
    report.FillReport(p, texts(), QImage(200, 300, QImage::Format_RGB32));
    image = report.QuickRMain.item(QStringLiteral("QRImgPos"));
    EXPECT_FALSE(image->stretch);
    // A picture that is not stretched keeps the whole picture area at its design rectangle.
    EXPECT_EQ(image->rect, QRectF(48, 192, 347, 249));
}

// PrepareProgramFolder lays out a program folder holding the report images that LoadReportPicture
// reads by key.
TEST(ReportPicture, LoadsFromTheProgramFolderAndTellsWhenMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(printtest::PrepareProgramFolder(dir.path()));
    const TReportPicture found = LoadReportPicture(QStringLiteral("KTN/KTN_1"));
    EXPECT_FALSE(found.isNull());
    EXPECT_EQ(found.Picture.size(), QSize(180, 150));
    EXPECT_TRUE(found.FileName.endsWith(QLatin1String("img/KTN/KTN_1.JPG")));
    // Letter case of the key does not matter on a case-sensitive file system.
    EXPECT_FALSE(LoadReportPicture(QStringLiteral("ktn/ktn_1")).isNull());

    TFrmpringdetael report;
    TPrintPara p = KtnPrintPara();
    // The one-argument FillReport looks up the record's PictureKey itself and sets PictureMissing
    // from the result.
    report.FillReport(p);
    EXPECT_FALSE(report.PictureMissing);
    p.PictureKey = QStringLiteral("KTN/KTN_9");
    report.FillReport(p);
    EXPECT_TRUE(report.PictureMissing);
    // A missing picture leaves the image item null without stopping the fill.
    EXPECT_TRUE(report.QuickRMain.item(QStringLiteral("QRImgPos"))->picture.isNull());
    EXPECT_EQ(report.QuickRMain.item(QStringLiteral("QRLabel2"))->text, p.Title);   // the rest is filled
}

TEST(ReportPaint, PictureSitsCentredInItsBoxAndTextIsDrawn) {
    TFrmpringdetael report;
    const QColor block(20, 90, 200);
    report.FillReport(KtnPrintPara(), texts(), printtest::MountingPicture(block));
    // The page starts grey so the test can see that PaintReport paints its own white background.
    QImage page(TReport::PageWidth, TReport::PageHeight, QImage::Format_RGB32);
    page.fill(Qt::gray);
    {
        QPainter painter(&page);
        PaintReport(report.QuickRMain, painter, QRectF(page.rect()));
    }
    // The picture's middle lands in the middle of the picture area (48, 192, 347 x 249).
    const QColor centre = page.pixelColor(48 + 347 / 2, 192 + 249 / 2);
    EXPECT_NEAR(centre.blue(), block.blue(), 12);
    EXPECT_NEAR(centre.red(), block.red(), 12);
    // The page is white, the box frames black.
    EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::white));
    // x = 38 lies 10 left of the picture area, on the frame of the picture box.
    EXPECT_LT(page.pixelColor(38, 300).lightness(), 80);     // left edge of the picture box
    // Something dark is written in the first result row's name cell.
    bool ink = false;
    // Rows 564 to 579 hold layout 1's first result row (528 + 36). The scan stops at the first
    // pixel darker than 100.
    for (int y = 564; y < 580 && !ink; ++y)
        for (int x = 60; x < 300 && !ink; ++x)
            ink = page.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(ink);
}

TEST(ReportPdf, KtnPageHoldsTheHeaderEveryInputAndEveryResult) {
    // Without pdftotext the PDF's text cannot be read back, so the test is skipped rather than
    // failed.
    if (printtest::PdfToText().isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(printtest::PrepareProgramFolder(dir.path()));
    const TPrintPara p = KtnPrintPara();
    TFrmpringdetael report;
    // The real image goes in so the PDF is written with its picture.
    report.FillReport(p, texts(), LoadReportPicture(p.PictureKey).Picture);
    const QString pdf = dir.filePath(QStringLiteral("ktn.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(report.QuickRMain, pdf, &error)) << error.toStdString();

    const QString text = printtest::PdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    // pdftotext ends every page with a form feed, so exactly one means a one-page PDF.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    QStringList expected = {QStringLiteral("Actuator Selection"), p.Title, p.User, p.PrintDate, p.SeriesTitle,
                            p.TitleCaption, p.InputCaption, p.ResultCaption, p.PictureCaption, p.MountingText,
                            QStringLiteral("Version: 3.1.32")};
    // Input captions are printed with a colon appended. An empty value prints nothing, so it is
    // not expected.
    for (const TInPutNameValue& row : p.Inputs) {
        expected << row.Name + QLatin1Char(':');
        if (!row.Value.isEmpty())
            expected << row.Value;
    }
    for (const TResultValue& row : p.Results)
        expected << row.Name << row.Unit << row.Value << row.Range << row.Verdict;
    expected << p.ResultNames.Name << p.ResultNames.Range;
    // The remarks are expected line by line, as they are wrapped on the page.
    for (const QString& line : p.Remarks.split(kCrLf))
        expected << line;
    // pdftotext guesses the blanks from the glyph positions: compare without them.
    const auto squeezed = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // The whole page text is compared with all whitespace removed, and so is each expected string.
    const QString pageText = squeezed(text);
    for (const QString& s : expected)
        EXPECT_TRUE(pageText.contains(squeezed(s))) << "missing: " << s.toStdString();
}
