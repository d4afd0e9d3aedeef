/*
 * Lays out a series' printed report in the report QuickRMain, in one of three page geometries.
 * Each TReportDetail keeps a TReportGeometry. buildFixedElements clears the report and adds the
 * bands, boxes, captions and headings that every job shares. FillReport rebuilds those items,
 * fills their texts from the job and the language file, and places the picture. It then calls
 * BuildReportGrids, which removes the previous job's run-time items and adds labels for each input
 * row and each result cell. The three global form pointers are freed together by FreeReportForms.
 */
#include "core/print/ReportForms.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/FormServices.h"
#include "core/XMLLan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

TFrmpringdetael* Frmpringdetael = nullptr;
TFrmpringdetael2* Frmpringdetael2 = nullptr;
TFrmpringdetael3* Frmpringdetael3 = nullptr;

// Where a layout puts its elements, in design pixels of the page; the run-time rows are placed
// from the input box (L2, T2) and the result frame (T4).
struct TReportGeometry {
    // Point size of most labels, including the run-time input captions and result cells.
    double basePt;
    QRectF pageHeaderBand;
    QPointF titleLabel;       // in the page header band
    QRectF titleBand;
    double titleLabelsTop;    // in the title band
    QRectF seriesName;
    QRectF shape1, shape2, shape3, shape4, shape9, shape10;
    QPointF label7, label8, label10;
    QRectF image, label9;
    // Left edges of the four result dividers; together with the frame's edges they bound the five
    // columns.
    double dividerLefts[4];
    double dividerHeight;
    double headingTop;
    QRectF label16, memo;
    double memoPt;
    QRectF label17, version;

    // Input rows: offsets from the input box.
    double captionRight, captionTopSub, captionTop;
    double subTop, subPt;
    double valueLeft, valueWidth, valueTop, valuePt;
    // Values longer than 30 characters get a two-line box.
    double longWidth, longHeight, longPt;
    Qt::Alignment longAlign;
    // Vertical distance between input rows. Below it, tableRow is the height of one result row;
    // row lines and cells sit at multiples of it from the frame's top.
    double inputRowStep;
    // Result table: offsets from the frame's top.
    double tableRow, rowLineTop, cellTop;

    // More than 12 input rows: the upper boxes grow and the result area moves down.
    double grownBoxHeight, grownShape3Top, grownShape4Top, grownShape9Top, grownLabel10Top, grownMemoTop,
        grownMemoHeight;
};

namespace {

// The number of input rows the design boxes hold; a thirteenth row switches to the grown
// positions.
constexpr int kDesignInputRows = 12;
constexpr int kLongValue = 30;
// 0.2 mm at 96 pixels per inch, about 0.76 pixels; the dividers take this pen once result rows
// exist.
constexpr double kDividerPen = 0.2 / 25.4 * 96;   // 0.2 mm

// Positional initializer: values follow the field order of TReportGeometry, so a field added or
// moved there shifts every value after it, in kLayout2 as well.
const TReportGeometry kLayout1 = {
    10,
    {38, 38, 718, 40}, {2, 11},
    {38, 78, 718, 35}, 8,
    {40, 126, 713, 17},
    {38, 152, 363, 321}, {400, 152, 356, 321}, {38, 472, 718, 449}, {56, 528, 681, 190}, {56, 560, 681, 30},
    {38, 920, 718, 161},
    {71, 172}, {418, 168}, {64, 496},
    {48, 192, 347, 249}, {48, 442, 345, 28},
    {304, 404, 528, 648}, 185, 536,
    {48, 930, 65, 17}, {115, 930, 631, 143}, 10,
    {48, 1088, 49, 17}, {96, 1088, 169, 17},
    165, 34, 40,
    46, 8,
    170, 150, 40, 10,
    220, 30, 8, Qt::AlignHCenter,
    20,
    28, 56, 36,
    371, 522, 578, 610, 546, 980, 91,
};

// Layout 1 with a wider input box for longer captions and a smaller picture.
const TReportGeometry kLayout3 = [] {
    // Copies kLayout1, which is defined earlier in this file and so is already initialised.
    TReportGeometry g = kLayout1;
    g.shape2 = {256, 152, 500, 321};
    g.label8 = {266, 168};
    g.image = {48, 192, 204, 163};
    g.label9 = {49, 370, 202, 28};
    g.dividerLefts[0] = 283;
    g.dividerLefts[1] = 354;
    g.dividerLefts[2] = 481;
    g.dividerLefts[3] = 588;
    g.captionRight = 345;
    g.valueLeft = 350;
    return g;
}();

const TReportGeometry kLayout2 = {
    9,
    {38, 38, 718, 29}, {2, 3},
    {38, 67, 718, 23}, 2,
    {40, 93, 713, 17},
    {38, 114, 306, 321}, {274, 114, 482, 321}, {38, 434, 718, 570}, {56, 466, 681, 190}, {56, 486, 681, 21},
    {38, 1002, 718, 80},
    {71, 120}, {485, 120}, {64, 441},
    {43, 140, 212, 213}, {43, 359, 213, 23},
    {317, 404, 528, 648}, 188, 469,
    {48, 1011, 65, 17}, {115, 1008, 631, 67}, 9,
    {48, 1088, 49, 17}, {96, 1088, 169, 17},
    226, 24, 30,
    36, 7,
    230, 180, 30, 8,
    190, 30, 7, Qt::AlignLeft,
    20,
    18, 36, 22,
    351, 464, 496, 516, 471, 1034, 44,
};

// Item names the report looks up; the language file keys their captions as <name>.Caption.
const char* const kHeadingNames[5] = {"QRLabel11", "QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15"};
const char* const kDividerNames[4] = {"QRShape5", "QRShape6", "QRShape7", "QRShape8"};
// English headings for columns the language file leaves without one.
const char* const kDefaultHeadings[5] = {"Item", "Unit", "Value", "Allowed range", "Verdict"};

// runTime marks items that BuildReportGrids removes at its next call.
TReportItem& addLabel(TReport& r, const QString& name, const QRectF& rect, double pt, Qt::Alignment align,
                      bool autoSize, bool runTime = false) {
    TReportItem& item = r.add(TReportItemKind::Label, name, rect, runTime);
    item.pointSize = pt;
    item.alignment = align;
    item.autoSize = autoSize;
    return item;
}

// An auto-sized label at a point (left-aligned, one line of the given height).
TReportItem& addPointLabel(TReport& r, const QString& name, const QPointF& at, double pt, double height = 17) {
    return addLabel(r, name, QRectF(at, QSizeF(100, height)), pt, Qt::AlignLeft, true);
}

TReportItem& addShape(TReport& r, const QString& name, const QRectF& rect, double pen, bool runTime = false) {
    TReportItem& item = r.add(TReportItemKind::Shape, name, rect, runTime);
    item.penWidth = pen;
    return item;
}

// A name with no item is ignored.
void setText(TReport& r, const char* name, const QString& text) {
    if (TReportItem* item = r.item(QLatin1String(name)))
        item->text = text;
}

} // namespace

TReportPicture LoadReportPicture(const QString& pictureKey) {
    TReportPicture out;
    // An empty or blank key gives a null picture and an empty FileName.
    if (pictureKey.trimmed().isEmpty())
        return out;
    // The order of TBaseClass::LoadPicture, so the report shows what the form showed.
    const QString stem = QStringLiteral("img/") + QString(pictureKey).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes become slashes, so the key "BHN\BHN_1" is looked for as img/BHN/BHN_1.bmp, then
    // as img/BHN/BHN_1.JPG.
    for (const auto& [suffix, jpeg] : {std::pair{".bmp", false}, std::pair{".JPG", true}}) {
        const QString path = ResolveProgramFile(stem + QLatin1String(suffix));
        // The first suffix whose file exists wins; when neither exists the picture stays null.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        out.FileName = path;
        out.Picture = ReadProgramPicture(path, jpeg);
        return out;
    }
    return out;
}

bool IsStretchedPicture(const QString& pictureKey) {
    static const QStringList flat = {QStringLiteral("BHN/BHN_1"), QStringLiteral("BHN/BHN_2"),
                                     QStringLiteral("BHNJ/BHNJ_1"), QStringLiteral("BHNJ/BHNJ_2")};
    // A prefix test for NUR/NUR_2 and exact matches for the four others.
    return pictureKey.startsWith(QLatin1String("NUR/NUR_2")) || flat.contains(pictureKey);
}

TReportForm::~TReportForm() = default;

TReportDetail::TReportDetail(const TReportGeometry& geometry, const QString& name, const QString& languageSection)
    : m_g(geometry), m_name(name), m_languageSection(languageSection) {
    // The fixed items exist from construction, so the report has its layout before the first fill.
    buildFixedElements();
}

TFrmpringdetael::TFrmpringdetael() : TReportDetail(kLayout1, QStringLiteral("Frmpringdetael"), QStringLiteral("Frmpringdetael")) {}
TFrmpringdetael2::TFrmpringdetael2()
    : TReportDetail(kLayout2, QStringLiteral("Frmpringdetael2"), QStringLiteral("Frmpringdetael2")) {}
// Layout 3 reads its captions from layout 1's language section.
TFrmpringdetael3::TFrmpringdetael3()
    : TReportDetail(kLayout3, QStringLiteral("Frmpringdetael3"), QStringLiteral("Frmpringdetael")) {}

// Each pointer is set back to null, so a later call, or a check before a form is made again, finds
// no freed form.
void FreeReportForms() {
    delete Frmpringdetael;
    Frmpringdetael = nullptr;
    delete Frmpringdetael2;
    Frmpringdetael2 = nullptr;
    delete Frmpringdetael3;
    Frmpringdetael3 = nullptr;
}

// The caller owns the new form; Layout1 and any value not listed give layout 1.
TReportDetail* CreateReportDetail(TReportLayout layout) {
    switch (layout) {
    case TReportLayout::Layout2: return new TFrmpringdetael2;
    case TReportLayout::Layout3: return new TFrmpringdetael3;
    case TReportLayout::Layout1: break;
    }
    return new TFrmpringdetael;
}

void TReportDetail::buildFixedElements() {
    TReport& r = QuickRMain;
    const TReportGeometry& g = m_g;
    const double pt = g.basePt;
    // Clearing first lets this run before every fill without doubling items. It also drops
    // run-time items and undoes any boxes grown or moved for a long input list.
    r.clear();

    r.add(TReportItemKind::Band, QStringLiteral("PageHeaderBand1"), g.pageHeaderBand);
    TReportItem& title = addPointLabel(r, QStringLiteral("QRLabTitle"), g.pageHeaderBand.topLeft() + g.titleLabel, 12, 20);
    title.bold = true;

    r.add(TReportItemKind::Band, QStringLiteral("TitleBand1"), g.titleBand);
    // Offsets of QRLabel1 to QRLabel6 from the band's left: captions have odd numbers and values
    // even ones, for title, user and date.
    const double bandLefts[6] = {8, 59, 306, 370, 572, 624};
    for (int i = 0; i < 6; ++i)
        addPointLabel(r, QStringLiteral("QRLabel%1").arg(i + 1),
                      QPointF(g.titleBand.left() + bandLefts[i], g.titleBand.top() + g.titleLabelsTop), pt);

    addLabel(r, QStringLiteral("QRLabSeriesName"), g.seriesName, pt, Qt::AlignHCenter, false).bold = true;

    // Shapes first, in the order that lets each box cover the overlap of the one before; the
    // remarks box lies under the result box, which covers it when more input rows move it down.
    addShape(r, QStringLiteral("QRShape1"), g.shape1, 2);
    addShape(r, QStringLiteral("QRShape2"), g.shape2, 2);
    addShape(r, QStringLiteral("QRShape10"), g.shape10, 2);
    addShape(r, QStringLiteral("QRShape3"), g.shape3, 2);
    addShape(r, QStringLiteral("QRShape4"), g.shape4, 1);
    // Dividers are one pixel wide and start at the result frame's top; they stand dividerHeight
    // high until result rows set their height.
    for (int i = 0; i < 4; ++i)
        addShape(r, QLatin1String(kDividerNames[i]), QRectF(g.dividerLefts[i], g.shape4.top(), 1, g.dividerHeight), 1);
    r.add(TReportItemKind::TopLine, QStringLiteral("QRShape9"), g.shape9);

    addPointLabel(r, QStringLiteral("QRLabel7"), g.label7, pt);
    addPointLabel(r, QStringLiteral("QRLabel8"), g.label8, pt);
    r.add(TReportItemKind::Image, QStringLiteral("QRImgPos"), g.image);
    addLabel(r, QStringLiteral("QRLabel9"), g.label9, pt, Qt::AlignHCenter, false).wordWrap = true;
    addPointLabel(r, QStringLiteral("QRLabel10"), g.label10, pt);
    // Headings get a placeholder rect; BuildReportGrids fits them to their columns.
    for (int c = 0; c < 5; ++c)
        addLabel(r, QLatin1String(kHeadingNames[c]), QRectF(0, g.headingTop, 10, 17), pt, Qt::AlignHCenter, true);
    addLabel(r, QStringLiteral("QRLabel16"), g.label16, pt, Qt::AlignRight, false);
    r.add(TReportItemKind::Memo, QStringLiteral("QRMemo1"), g.memo).pointSize = g.memoPt;
    addLabel(r, QStringLiteral("QRLabel17"), g.label17, 10, Qt::AlignLeft, true).bold = true;
    addLabel(r, QStringLiteral("QRVersion"), g.version, 10, Qt::AlignLeft, true).bold = true;
}

TReportTexts TReportDetail::CurrentTexts() const {
    TReportTexts texts;
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    // Without a language every lookup is empty, and the defaults below apply.
    auto item = [&](const QString& form, const QString& key) { return lan ? lan->GetItemValue(form, key) : QString(); };
    texts.ProgramTitle = item(QStringLiteral("FrmMainShell"), QStringLiteral("labMainTitle.Caption"));
    const QString version = QCoreApplication::instance()
                                ? GetFileVersionText(QCoreApplication::applicationFilePath(), 3)
                                : QString();
    // The program file's version text with 3 parts; the text after the prefix is empty when no
    // application object exists.
    texts.Version = QStringLiteral("Version: ") + version;
    texts.MakerName = item(m_languageSection, QStringLiteral("QRLabel17.Caption"));
    // A fixed maker name stands in when the language file gives none.
    if (texts.MakerName.isEmpty())
        texts.MakerName = QStringLiteral("KVS");
    for (int c = 0; c < 5; ++c) {
        const QString heading = item(m_languageSection, QLatin1String(kHeadingNames[c]) + QStringLiteral(".Caption"));
        texts.Headings << (heading.isEmpty() ? QLatin1String(kDefaultHeadings[c]) : heading);
    }
    return texts;
}

void TReportDetail::FillReport(const TPrintPara& para) {
    const TReportPicture picture = LoadReportPicture(para.PictureKey);
    // A missing picture file gives a null image, which placePicture records in PictureMissing.
    FillReport(para, CurrentTexts(), picture.Picture);
}

void TReportDetail::FillReport(const TPrintPara& para, const TReportTexts& texts, const QImage& picture) {
    // m_texts is set before BuildReportGrids runs, because it reads the default headings and the
    // version from it.
    m_texts = texts;
    // Rebuilding the fixed items undoes the previous job's grown boxes and stretched picture.
    buildFixedElements();
    TReport& r = QuickRMain;
    setText(r, "QRLabTitle", texts.ProgramTitle);
    setText(r, "QRLabel2", para.Title);
    setText(r, "QRLabel4", para.User);
    setText(r, "QRLabel6", para.PrintDate);
    setText(r, "QRLabSeriesName", para.ShownSeriesTitle());
    placePicture(para.PictureKey, picture);
    setText(r, "QRLabel9", para.MountingText);
    BuildReportGrids(para);
    setText(r, "QRLabel16", para.RemarksCaption);
    setText(r, "QRMemo1", para.Remarks);
    setText(r, "QRLabel1", para.TitleCaption);
    setText(r, "QRLabel3", para.UserCaption);
    setText(r, "QRLabel5", para.DateCaption);
    setText(r, "QRLabel7", para.PictureCaption);
    setText(r, "QRLabel8", para.InputCaption);
    setText(r, "QRLabel10", para.ResultCaption);
    setText(r, "QRLabel17", texts.MakerName);
}

void TReportDetail::placePicture(const QString& pictureKey, const QImage& picture) {
    TReportItem* image = QuickRMain.item(QStringLiteral("QRImgPos"));
    // PictureMissing, the picture and the stretch flag are set on every call, so a previous job's
    // picture does not carry over.
    PictureMissing = picture.isNull();
    image->picture = picture;
    image->stretch = false;
    if (picture.isNull() || !IsStretchedPicture(pictureKey))
        return;
    // Full width, 0.694 of the picture's height, centred in the picture area.
    const QRectF area = m_g.image;
    // Rounded half to even, as the layouts were measured.
    const double height = std::min(area.height(), std::nearbyint(0.694 * picture.height()));
    // In layout 1, a picture 300 high gives 0.694 × 300 = 208.2, rounded to 208. The area is 249
    // high, so the spare 41 halves to 20.5, rounded to 20, and the image sits at top 212.
    image->rect = QRectF(area.left(), area.top() + std::nearbyint((area.height() - height) / 2), area.width(), height);
    image->stretch = true;
}

void TReportDetail::BuildReportGrids(const TPrintPara& para) {
    TReport& r = QuickRMain;
    const TReportGeometry& g = m_g;
    // Removing the previous run-time items first keeps rows from a longer earlier job off the
    // page.
    r.removeRunTimeItems();

    // More input rows than the design holds: the upper boxes grow, the result area moves down.
    if (para.Inputs.size() > kDesignInputRows) {
        // Positions are set absolutely, so repeating this step does not move the items further.
        r.item(QStringLiteral("QRShape1"))->rect.setHeight(g.grownBoxHeight);
        r.item(QStringLiteral("QRShape2"))->rect.setHeight(g.grownBoxHeight);
        r.item(QStringLiteral("QRShape3"))->rect.moveTop(g.grownShape3Top);
        r.item(QStringLiteral("QRShape4"))->rect.moveTop(g.grownShape4Top);
        for (const char* name : kDividerNames)
            r.item(QLatin1String(name))->rect.moveTop(g.grownShape4Top);
        r.item(QStringLiteral("QRShape9"))->rect.moveTop(g.grownShape9Top);
        r.item(QStringLiteral("QRLabel10"))->rect.moveTop(g.grownLabel10Top);
        r.item(QStringLiteral("QRLabel16"))->rect.moveTop(g.grownMemoTop);
        TReportItem* memo = r.item(QStringLiteral("QRMemo1"));
        memo->rect.moveTop(g.grownMemoTop);
        memo->rect.setHeight(g.grownMemoHeight);
        // Headings move with the frame: in layout 1 the frame drops from 528 to 578, so the
        // headings go from 536 to 586.
        const double headingShift = g.grownShape4Top - g.shape4.top();
        for (const char* name : kHeadingNames)
            r.item(QLatin1String(name))->rect.moveTop(g.headingTop + headingShift);
    }

    // Input rows: a right-aligned caption (with an optional second line) and the value.
    const QRectF box = r.item(QStringLiteral("QRShape2"))->rect;
    // Rows are placed from the input box as it stands after any growth.
    const double L2 = box.left(), T2 = box.top();
    const double captionRight = L2 + g.captionRight;
    for (int i = 0; i < para.Inputs.size(); ++i) {
        const TInPutNameValue& row = para.Inputs.at(i);
        // In layout 1, L2 = 400 and T2 = 152. Row 3 has step 60, a one-line caption from x 404 to
        // 565 at top 252, and its value at x 570, top 252.
        const double step = g.inputRowStep * i;
        const bool twoLines = !row.SubName.trimmed().isEmpty();
        const double captionTop = T2 + (twoLines ? g.captionTopSub : g.captionTop) + step;
        // Captions end at the values and begin no further left than the box: a long one (a group
        // heading in another language) is set smaller rather than run over the picture's rule.
        const double captionLeft = L2 + 4;
        // A one-line caption takes the colon; with a SubName the colon follows the SubName
        // instead.
        addLabel(r, QStringLiteral("InputCaption%1").arg(i),
                 QRectF(captionLeft, captionTop, captionRight - captionLeft, twoLines ? 10 : 15), g.basePt, Qt::AlignRight,
                 false, true)
            .text = twoLines ? row.Name : row.Name + QLatin1Char(':');
        if (twoLines)
            addLabel(r, QStringLiteral("InputSubName%1").arg(i),
                     QRectF(captionLeft, T2 + g.subTop + step, captionRight - captionLeft, 10), g.subPt, Qt::AlignRight, false,
                     true)
                .text = row.SubName + QLatin1Char(':');

        const double valueLeft = L2 + g.valueLeft;
        const double valueTop = T2 + g.valueTop + step;
        TReportItem* value = nullptr;
        if (row.Value.size() > kLongValue) {
            // Kept inside the input box.
            const double width = std::min(g.longWidth, box.right() - 4 - valueLeft);
            value = &addLabel(r, QStringLiteral("InputValue%1").arg(i), QRectF(valueLeft, valueTop, width, g.longHeight),
                              g.longPt, g.longAlign, false, true);
        } else {
            value = &addLabel(r, QStringLiteral("InputValue%1").arg(i), QRectF(valueLeft, valueTop, g.valueWidth, 15),
                              g.valuePt, Qt::AlignLeft, true, true);
        }
        value->wordWrap = true;
        value->text = row.Value;
    }

    // Result table: frame and dividers as high as the rows, a line under each row but the last,
    // headings, and five centred cells per row.
    TReportItem* frame = r.item(QStringLiteral("QRShape4"));
    // Column c spans edges c and c+1: the frame's left, the four divider lefts, then the frame's
    // right.
    double columnEdges[6] = {frame->rect.left(), 0, 0, 0, 0, frame->rect.right()};
    for (int c = 0; c < 4; ++c)
        columnEdges[c + 1] = r.item(QLatin1String(kDividerNames[c]))->rect.left();
    auto columnRect = [&](int c, double top, double height) {
        return QRectF(columnEdges[c], top, columnEdges[c + 1] - columnEdges[c], height);
    };

    const int n = int(para.Results.size());
    // With no result rows the headings come from the language texts; otherwise they come from the
    // job.
    const QStringList headings =
        n > 0 ? QStringList{para.ResultNames.Name, para.ResultNames.Unit, para.ResultNames.Value,
                            para.ResultNames.Range, para.ResultNames.Verdict}
              : m_texts.Headings;
    for (int c = 0; c < 5; ++c) {
        TReportItem* heading = r.item(QLatin1String(kHeadingNames[c]));
        heading->rect = columnRect(c, heading->rect.top(), 17);
        heading->autoSize = false;   // kept inside its column, set smaller when long
        heading->text = headings.value(c);
    }

    if (n > 0) {
        const double T4 = frame->rect.top();
        // One heading row plus n rows: 4 results in layout 1 give 28 × 4 + 28 = 140.
        const double height = g.tableRow * n + g.tableRow;
        frame->rect.setHeight(height);
        for (const char* name : kDividerNames) {
            TReportItem* divider = r.item(QLatin1String(name));
            divider->rect.setHeight(height);
            divider->penWidth = kDividerPen;
        }
        // n − 1 lines, one between each pair of rows, each tableRow + 1 high from rowLineTop.
        for (int j = 0; j < n - 1; ++j)
            addShape(r, QStringLiteral("RowLine%1").arg(j),
                     QRectF(frame->rect.left(), T4 + g.rowLineTop + g.tableRow * j, frame->rect.width(), g.tableRow + 1), 1,
                     true);
        // Brought to the front after the row lines, so the lines do not cover the dividers.
        for (const char* name : kDividerNames)
            r.bringToFront(QLatin1String(name));
        for (int row = 0; row < n; ++row) {
            const TResultValue& result = para.Results.at(row);
            const QString cells[5] = {result.Name, result.Unit, result.Value, result.Range, result.Verdict};
            for (int c = 0; c < 5; ++c)
                addLabel(r, QStringLiteral("Cell%1_%2").arg(row).arg(c), columnRect(c, T4 + g.cellTop + g.tableRow * row, 17),
                         g.basePt, Qt::AlignHCenter, false, true)
                    .text = cells[c];   // fixed to its column: a long text is set smaller, not spilled
        }
    }

    // Written on every grid build, because buildFixedElements leaves the item empty.
    setText(r, "QRVersion", m_texts.Version);
}
