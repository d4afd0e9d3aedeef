/*
 * Builds the KTE-W7KV form together with its printed report and HTML page. The constructor lays
 * out the result rows from a judgement of default inputs, with headings before the extension,
 * retraction and end groups. CalculateCandidates builds the candidates, shows the rows the inputs
 * call for and judges the last candidate through ShowResults, while DumpDebug writes inputs and
 * values to the debug memo. PageLines turns the shown rows into page lines with a heading at each
 * group change; FillPrintForm places them into the report's fixed slots and BuildW7KVHtmlPage into
 * an HTML table. kRows, kSlotLabels and the report's position tables agree on 33 rows and 33
 * slots.
 */
#include "series/kte_variants/FrmKTE_W7KV.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/StartUp.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/print/FrmPrint.h"
#include "core/print/HtmlExport.h"
#include "core/units/UnitConvert.h"
#include "core/units/UnitManag.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

#include <QComboBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kte {

// Recreated by every FillPrintForm call, which destroys the previous report.
std::unique_ptr<TFrmKTE7KV_Report> FrmKTE7KV_Report;

namespace {

// Formats with up to 15 significant digits in the C locale, so the debug memo always uses a dot:
// 2.5 gives "2.5".
QString general(double v) { return QLocale::c().toString(v, 'g', 15); }

// The page order of the rows and the group each belongs to.
struct RowPlace {
    int number;
    int group;
};
// Group 0 holds only the pressure row, 1 the twelve extension rows, 2 the twelve retraction rows
// 24 to 35 and 3 the eight end rows 16 to 23: 1 + 12 + 12 + 8 = 33, one per report slot.
const RowPlace kRows[] = {{0, 0},  {1, 1},  {3, 1},  {5, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
                          {12, 1}, {13, 1}, {14, 1}, {15, 1}, {24, 2}, {25, 2}, {26, 2}, {27, 2}, {28, 2},
                          {29, 2}, {30, 2}, {31, 2}, {32, 2}, {33, 2}, {34, 2}, {35, 2}, {16, 3}, {17, 3},
                          {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}};

// The report's five labels of each result slot.
const int kSlotLabels[33][5] = {
    {18, 19, 20, 21, 22},      {23, 24, 25, 26, 27},      {28, 29, 30, 31, 32},      {33, 34, 35, 36, 37},
    {38, 39, 40, 41, 42},      {43, 44, 45, 46, 47},      {48, 49, 50, 51, 52},      {53, 54, 55, 56, 57},
    {63, 64, 65, 66, 62},      {67, 68, 69, 70, 71},      {72, 73, 74, 75, 76},      {77, 78, 79, 80, 81},
    {82, 83, 84, 85, 86},      {87, 88, 89, 90, 91},      {92, 93, 94, 95, 96},      {97, 98, 99, 100, 101},
    {102, 103, 104, 105, 106}, {107, 108, 109, 110, 111}, {117, 118, 119, 120, 116}, {121, 122, 123, 124, 125},
    {126, 127, 128, 129, 130}, {131, 132, 133, 134, 135}, {136, 137, 138, 139, 140}, {141, 142, 143, 144, 145},
    {146, 147, 148, 149, 150}, {151, 152, 153, 154, 155}, {156, 157, 158, 159, 160}, {161, 162, 163, 164, 165},
    {171, 172, 173, 174, 170}, {175, 176, 177, 178, 179}, {180, 181, 182, 183, 184}, {185, 186, 187, 188, 189},
    {195, 196, 197, 198, 194}};

// Returns 0 for numbers not in kRows, the same group as pressure, so such a row gets no heading of
// its own.
int groupOf(int number) {
    for (const RowPlace& p : kRows)
        if (p.number == number)
            return p.group;
    return 0;
}

} // namespace

TfrmKTE_W7KV::TfrmKTE_W7KV(QWidget* parent)
    : TKteVariantForm(QStringLiteral("frmKTE_W7KV"), QStringLiteral("KTE-W7KV"), QStringLiteral("KTEW7KV"), parent) {
    CreateInputPage();
    CreateResultPageTop();
    // The variant has no option: its list and echo stay hidden.
    for (const char* name : {"LblOption", "CBOption", "LabOption", "edtOption"})
        find<QWidget>(QLatin1String(name))->hide();
    // Default inputs and a default candidate serve only for the row definitions, whose order is
    // the order rows and headings enter the layout.
    const std::vector<W7KVRow> defs = JudgeW7KVCandidate(TInput{}, TKTE_W7KV{});
    QFont bold = font();
    bold.setBold(true);
    const auto heading = [&](const char* name) {
        auto* l = own(new TLabel(m_rowsHost), QLatin1String(name), vkLabel);
        l->setFont(bold);
        m_rowsLayout->addWidget(l);
        return l;
    };
    // Headings enter before rows 1 (extension), 24 (retraction) and 16 (end); the end heading is
    // kept in m_groupEnd so CalculateCandidates can show it with row 16, and LblNameSum5 stays
    // hidden, its caption only joined to LblNameSum4's in PageLines.
    for (const W7KVRow& d : defs) {
        if (d.number == 1)
            heading("LblName_q");
        else if (d.number == 24)
            heading("LblName_h");
        else if (d.number == 16) {
            m_groupEnd = heading("LblNameSum4");
            own(new TLabel(m_rowsHost), QStringLiteral("LblNameSum5"), vkLabel)->hide();
        }
        // Plain and load-factor rows are unbound and carry their definition's unit; all other
        // kinds follow an input's unit button.
        const bool bound = d.kind != W7KVRowKind::Plain && d.kind != W7KVRowKind::LoadFactor;
        RowWidgets& r = AddRow(QString::number(d.number), bound, d.number >= 24 ? "EDtMax" : "EdtMax");
        // Both speed rows read in the extension speed's unit, as the mass rows in the load's.
        if (bound)
            r.follows = d.kind == W7KVRowKind::Pressure ? SBpress : d.kind == W7KVRowKind::Speed ? SBSpeed1 : SBLoad;
        r.decimals = d.decimals;
        // Set for every kind except pressure and speed.
        r.literalZeroLow = d.kind != W7KVRowKind::Pressure && d.kind != W7KVRowKind::Speed;
        if (d.kind == W7KVRowKind::LoadFactor)
            r.fixedHigh = QStringLiteral("1");
        if (!bound)
            r.unit->setText(QLatin1String(d.unit));
    }
    MemDebug = own(new TMemo(TabReSult), QStringLiteral("MemDebug"), vkMemo);
    MemDebug->setReadOnly(true);
    MemDebug->setMaximumHeight(120);
    m_resultColumn->addWidget(MemDebug);
    FinishCreate();
    // The memo always exists but is shown only when DisplayDebug is 1; DumpDebug fills it either
    // way.
    MemDebug->setVisible(DisplayDebug == 1);
}

void TfrmKTE_W7KV::AfterShow() {
    // The retraction rows carry the names of the extension rows they repeat.
    const int from[] = {1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Row 24 takes row 1's name, 25 row 3's, on to 35 taking row 15's; a missing retraction row is
    // skipped, but each extension row listed in from must exist.
    for (int i = 0; i < 12; ++i)
        if (RowWidgets* to = Row(QString::number(24 + i)))
            to->name->setText(Row(QString::number(from[i]))->name->text());
}

void TfrmKTE_W7KV::FillComboItems() {
    TKteVariantForm::FillComboItems();
    const LoadingGuard guard(this);
    // Both ends offer the same adjusters: the second list takes the first one's texts.
    FillList(CBAdjuste1, "CBAdjuste1", 3);
    FillList(CBAdjuste2, "CBAdjuste1", 3);
    CBAdjuste1Change();
    {
        const QSignalBlocker block(CBOption);
        CBOption->clear();
        CBOption->addItem(QString());
    }
    BindResultButtons(0, {QStringLiteral("1"), QStringLiteral("24")}, {QStringLiteral("3"), QStringLiteral("25")});
    // Binds the speed lists for the stroke the list now shows.
    AfterStrokeChange();
}

void TfrmKTE_W7KV::AfterStrokeChange() {
    TUnitManag* um = BaseClass ? BaseClass->UnitManager : nullptr;
    if (!um)
        return;
    // The two longest strokes have speed lists of their own. The lists are rebound; a speed the
    // user typed that still reads stays, in the unit it was typed in.
    const int n = CBst->count();
    const int i = CBst->currentIndex();
    // The last two strokes use parameter 81, all others 80: with 6 strokes, indices 4 and 5 give
    // 81 and 0 to 3 give 80; fewer than two strokes, or no selection (-1), always give 80.
    const int para = n >= 2 && i >= n - 2 ? 81 : 80;
    const LoadingGuard guard(this);
    for (const auto& [combo, button] : {std::pair<QComboBox*, TSpeedButtonEx*>{CBSpeed1, SBSpeed1}, {CBSpeed2, SBSpeed2}}) {
        // A list already bound to that parameter is left alone, typed text and unit included.
        if (button->Para && button->Para->ParaId == para)
            continue;
        const QString typed = combo->currentText();
        // Text and unit index are saved first because rebinding may replace both.
        const int unit = button->ItemIndex;
        um->BindComboUnitButton(CurrentSeriesID, para, combo, button);
        // The old unit comes back when rebinding moved it and the new parameter has that many
        // units: unit 2 survives only if Pops holds at least three entries.
        if (unit != button->ItemIndex && button->Para && unit < int(button->Para->Pops.size())) {
            button->ItemIndex = unit;
            um->RefreshUnitButton(button, BaseClass->Lan);
        }
        double v = 0;
        // Only text that reads as a number is put back, with the list's signals blocked, and its
        // stored value recomputed in the restored unit; otherwise the list keeps what the
        // rebinding left.
        if (units::ReadNumber(typed, v)) {
            const QSignalBlocker block(combo);
            combo->setEditText(typed);
            button->CurNum = TUnitManag::InputToCurNum(button, v);
        }
    }
}

void TfrmKTE_W7KV::FillAdjusterCode(TInput& in) const {
    // Only the adjuster code is set here; Adjuster_in keeps whatever value in already had.
    in.Adjuster_in_s = W7KVAdjusterOf(CBAdjuste1->currentIndex(), CBAdjuste2->currentIndex());
    // Zero-based here, where KTE-Z adds 1.
    in.Mounting_Orientation_Workpiece_in = CBWk->currentIndex();
}

bool TfrmKTE_W7KV::CalculateCandidates() {
    // No combination-limit check precedes the build here, unlike KTE-Z.
    std::vector<TKTE_W7KV> built = BuildW7KVCandidates(m_input);
    if (built.empty()) {
        // No model of this stroke takes these adjusters: say so and stay on the inputs.
        ShowLangMessageDlg(BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QStringLiteral("KTEW7KVNoModel"))
                                                       : QStringLiteral("KTEW7KVNoModel"),
                           InformationText, platform::MsgKind::Information, platform::mbOK, DlgButtonTexts, 1, true,
                           this);
        return false;
    }
    m_candidates = std::move(built);
    EchoInputs();
    for (RowWidgets& r : m_rows)
        SetRowShown(r, W7KVRowShown(m_input, r.key.toInt()));
    // The end heading follows the visibility of row 16, the first row of the end group.
    m_groupEnd->setVisible(W7KVRowShown(m_input, 16));
    // The page judges the model of the last row found.
    ShowResults(m_candidates.back());
    // The debug memo is filled on every successful calculation, shown or not.
    DumpDebug();
    return true;
}

void TfrmKTE_W7KV::ShowResults(const TKTE_W7KV& c) {
    EnableResultUnits(true);
    bool allOk = true;
    for (const W7KVRow& d : JudgeW7KVCandidate(m_input, c)) {
        // Every judged number needs a row widget; the constructor made one for each number the
        // default judgement returned.
        RowWidgets* r = Row(QString::number(d.number));
        ShowRow(*r, d.value, d.low, d.high, d.ok);
        allOk = allOk && d.ok;
    }
    SetSummary(allOk);
    // Label3 reads the Label1 caption followed by the heading number in parentheses.
    Label3->setText(CaptionOf("Label1") + QLatin1Char('(') + W7KVHeadingNumber(c.Number) + QLatin1Char(')'));
}

void TfrmKTE_W7KV::DumpDebug() {
    // Nothing is written before a successful calculation.
    if (m_candidates.empty())
        return;
    const TInput& in = m_input;
    const TKTE_W7KV& c = m_candidates.back();
    QStringList lines;
    const auto add = [&](const char* name, const QString& v) { lines << QLatin1String(name) + QLatin1Char('=') + v; };
    const auto num = [&](const char* name, double v) { add(name, general(v)); };
    num("Mounting_Orientation_in", in.Mounting_Orientation_in);
    num("P_in", in.P_in);
    num("Stroke_in", in.Stroke_in);
    num("v_Extension_in", in.v_Extension_in);
    num("v_Retraction_in", in.v_Retraction_in);
    num("m_in", in.m_in);
    num("Adjuster_in", in.Adjuster_in);
    num("Mounting_Orientation_Workpiece_in", in.Mounting_Orientation_Workpiece_in);
    num("Mounting_Orientation_Exterior_Actuator_in", in.Mounting_Orientation_Exterior_Actuator_in);
    num("a_Exterior_Actuator_in", in.a_Exterior_Actuator_in);
    num("Lx_in", in.Lx_in);
    num("Ly_in", in.Ly_in);
    num("Lz_in", in.Lz_in);
    add("Adjuster_in_s", in.Adjuster_in_s);
    add("Option_in", in.Option_in);
    // A line of 38 dashes separates the inputs from the candidate's values.
    lines << QString(38, QLatin1Char('-'));
    // Each value prints as name=value through general(); ID goes through the same double
    // formatting.
    const std::pair<const char*, double> values[] = {
        {"ID", c.ID}, {"P_Min", c.P_Min}, {"P_Max", c.P_Max}, {"V_q_Max", c.V_q_Max}, {"V_h_Max", c.V_h_Max},
        {"V_Min", c.V_Min}, {"m_q_Max", c.m_q_Max}, {"m_h_Max", c.m_h_Max}, {"E_q_Max", c.E_q_Max},
        {"E_h_Max", c.E_h_Max}, {"F_q", c.F_q}, {"F_h", c.F_h}, {"m_Moving", c.m_Moving}, {"A2", c.A2}, {"Mp", c.Mp},
        {"My", c.My}, {"Mr", c.Mr}, {"Map", c.Map}, {"May", c.May}, {"Mar", c.Mar}, {"F", c.F}, {"Mep", c.Mep},
        {"Mey", c.Mey}, {"Meap", c.Meap}, {"Meay", c.Meay}, {"Mear", c.Mear},
        {"F_Exterior_Actuator", c.F_Exterior_Actuator}, {"Mep_Exterior_Actuator", c.Mep_Exterior_Actuator},
        {"Mey_Exterior_Actuator", c.Mey_Exterior_Actuator}, {"Mer_Exterior_Actuator", c.Mer_Exterior_Actuator},
        {"Alpha", c.Alpha}, {"V_q", c.V_q}, {"V_h", c.V_h}, {"Va_h", c.Va_h}, {"Va_q", c.Va_q}, {"E_q", c.E_q},
        {"E_h", c.E_h}, {"Gamma_e_q", c.Gamma_e_q}, {"Gamma_e_h", c.Gamma_e_h}, {"Gamma_q", c.Gamma_q},
        {"Gamma_h", c.Gamma_h}, {"A1e", c.A1e}, {"Mp_end", c.Mp_end}, {"My_end", c.My_end}, {"Mr_end", c.Mr_end},
        {"Mep_end", c.Mep_end}, {"Mey_end", c.Mey_end}, {"F_end", c.F_end}, {"Map_q", c.Map_q}, {"May_q", c.May_q},
        {"Mar_q", c.Mar_q}, {"Map_h", c.Map_h}, {"May_h", c.May_h}, {"Mar_h", c.Mar_h}, {"Mep_q", c.Mep_q},
        {"Mep_h", c.Mep_h}, {"Mey_h", c.Mey_h}, {"Alpha_q", c.Alpha_q}, {"Alpha_h", c.Alpha_h}, {"A2e_q", c.A2e_q},
        {"A2e_h", c.A2e_h}};
    for (const auto& [name, v] : values)
        num(name, v);
    MemDebug->setPlainText(lines.join(QLatin1Char('\n')));
}

QList<W7KVPageLine> TfrmKTE_W7KV::PageLines() const {
    QList<W7KVPageLine> out;
    // Example: shown rows 0, 1, 3, 24 and 16 give row 0 without heading, the extension heading,
    // rows 1 and 3, the retraction heading, row 24, the end heading and row 16.
    int group = -1;
    for (const ShownRow& r : ShownRows()) {
        const int g = groupOf(r.key.toInt());
        // A heading line is added whenever the group changes to a non-zero one; group 0 rows never
        // get one.
        if (g != group && g > 0) {
            W7KVPageLine h;
            h.heading = true;
            h.group = g;
            h.caption = g == 1   ? CaptionOf("LblName_q")
                        : g == 2 ? CaptionOf("LblName_h")
                                 : CaptionOf("LblNameSum4") + CaptionOf("LblNameSum5");
            out << h;
        }
        group = g;
        W7KVPageLine line;
        line.row = r;
        line.group = g;
        out << line;
    }
    return out;
}

void TfrmKTE_W7KV::FillPrintForm() {
    TKteVariantForm::FillPrintForm();
    // The report shows the page as it stands: the form fills the input rows and the result slots,
    // the print dialog the header.
    FrmKTE7KV_Report = std::make_unique<TFrmKTE7KV_Report>();
    TFrmKTE7KV_Report& rep = *FrmKTE7KV_Report;
    const TPrintPara& p = PrintDialog().PrintPara;
    // At most 15 inputs fit: input i fills QRLabel(201 + 2i) with its name and QRLabel(202 + 2i)
    // with its value, so input 0 uses 201 and 202, input 14 uses 229 and 230.
    for (int i = 0; i < p.Inputs.size() && i < 15; ++i) {
        const TInPutNameValue& in = p.Inputs[i];
        // Input 11 alone is printed without a colon after its name.
        rep.SetLabel(QStringLiteral("QRLabel%1").arg(201 + 2 * i), i == 11 ? in.Name : in.Name + QLatin1Char(':'));
        rep.SetLabel(QStringLiteral("QRLabel%1").arg(202 + 2 * i), in.Value);
    }
    const QString headings[5] = {p.ResultNames.Name, p.ResultNames.Unit, p.ResultNames.Value, p.ResultNames.Range,
                                 p.ResultNames.Verdict};
    for (int c = 0; c < 5; ++c)
        rep.SetLabel(QStringLiteral("QRLabel%1").arg(11 + c), headings[c]);
    // The extension and retraction captions are fixed labels, so the loop below skips the heading
    // lines of groups 1 and 2.
    rep.SetLabel(QStringLiteral("QRLabel199"), CaptionOf("LblName_q"));
    rep.SetLabel(QStringLiteral("QRLabel200"), CaptionOf("LblName_h"));
    // Slots: 0 pressure, 1..12 extension, 13..24 retraction, 25..32 at the end; shown rows fill
    // their group's slots from the top.
    int next[4] = {0, 1, 13, 25};
    rep.Lines = PageLines();
    for (const W7KVPageLine& line : rep.Lines) {
        if (line.heading) {
            // Only the end group's caption varies, so its heading line alone sets a label.
            if (line.group == 3)
                rep.SetLabel(QStringLiteral("QRLabelEnd"), line.caption);
            continue;
        }
        // Each group's counter advances on its own: the third shown extension row takes slot 3,
        // the first retraction row slot 13; slots left over keep empty labels.
        const int slot = next[line.group]++;
        const QString cells[5] = {line.row.name, line.row.unit, line.row.value, line.row.range, line.row.verdict};
        for (int c = 0; c < 5; ++c)
            rep.SetLabel(QStringLiteral("QRLabel%1").arg(kSlotLabels[slot][c]), cells[c]);
    }
}

// ---------------------------------------------------------------------------------------------
// The report

namespace {

// Top edge of each result slot on the report, in slot order.
const int kSlotTops[33] = {425, 443, 461, 479, 497, 515, 534, 550, 568, 587, 604, 622, 640, 659, 676, 695, 712,
                           730, 748, 767, 785, 803, 821, 839, 857, 876, 893, 911, 928, 946, 963, 981, 999};
// Top edge of each of the 15 input rows.
const int kInputTops[15] = {113, 130, 148, 167, 184, 202, 219, 237, 256, 273, 289, 306, 324, 343, 360};
// Column edges of the result grid: name, unit, value, range, verdict.
const int kColumns[6] = {106, 356, 443, 546, 649, 737};

} // namespace

// Builds the report layout once; FillReport and FillPrintForm later only set texts of the items it
// names.
TFrmKTE7KV_Report::TFrmKTE7KV_Report() {
    TReport& r = QuickRMain;
    const auto label = [&r](const QString& name, const QRectF& rect, double size, Qt::Alignment a,
                            bool bold = false) -> TReportItem& {
        TReportItem& l = r.add(TReportItemKind::Label, name, rect);
        l.pointSize = size;
        l.alignment = a | Qt::AlignVCenter;
        l.bold = bold;
        return l;
    };
    TReportItem& header = r.add(TReportItemKind::Band, QStringLiteral("PageHeaderBand1"), QRectF(38, 19, 718, 29));
    header.penWidth = 1;
    label(QStringLiteral("QRLabTitle"), QRectF(40, 22, 500, 22), 12, Qt::AlignLeft, true);
    r.add(TReportItemKind::Band, QStringLiteral("TitleBand1"), QRectF(38, 48, 718, 23));
    const int lefts[6] = {8, 59, 306, 370, 572, 624};
    // i % 2 picks 200 for odd i: QRLabel2, 4 and 6 get the wide value boxes, QRLabel1, 3 and 5 the
    // 60-wide caption boxes.
    for (int i = 0; i < 6; ++i)
        label(QStringLiteral("QRLabel%1").arg(i + 1), QRectF(38 + lefts[i], 50, i % 2 ? 200 : 60, 17), 9, Qt::AlignLeft)
            .autoSize = true;
    label(QStringLiteral("QRLabSeriesName"), QRectF(40, 73, 713, 17), 9, Qt::AlignHCenter);
    // Two framed boxes side by side: the picture from 38 to 274, the inputs from 274 to 756.
    r.add(TReportItemKind::Shape, QStringLiteral("QRShape1"), QRectF(38, 88, 236, 297)).penWidth = 2;
    r.add(TReportItemKind::Shape, QStringLiteral("QRShape2"), QRectF(274, 88, 482, 297)).penWidth = 2;
    label(QStringLiteral("QRLabel7"), QRectF(46, 94, 220, 17), 9, Qt::AlignLeft);
    r.add(TReportItemKind::Image, QStringLiteral("QRImgPos"), QRectF(43, 114, 226, 213));
    label(QStringLiteral("QRLabel9"), QRectF(43, 333, 226, 23), 9, Qt::AlignHCenter);
    label(QStringLiteral("QRLabel8"), QRectF(282, 92, 300, 17), 9, Qt::AlignLeft, true);
    for (int i = 0; i < 15; ++i) {
        // Input names align right against their values: names end at 280 + 213 = 493, values start
        // at 496.
        label(QStringLiteral("QRLabel%1").arg(201 + 2 * i), QRectF(280, kInputTops[i], 213, 17), 9, Qt::AlignRight);
        label(QStringLiteral("QRLabel%1").arg(202 + 2 * i), QRectF(496, kInputTops[i], 255, 17), 9, Qt::AlignLeft);
    }
    // The result frame runs from 383 to 1023, around the slots and QRLineEnd at 1017.
    r.add(TReportItemKind::Shape, QStringLiteral("QRShape3"), QRectF(38, 383, 718, 640)).penWidth = 2;
    label(QStringLiteral("QRLabel10"), QRectF(64, 386, 600, 17), 9, Qt::AlignLeft, true);
    // QRShape4 frames the column heading strip from 404 to 424, just above the first slot at 425.
    r.add(TReportItemKind::Shape, QStringLiteral("QRShape4"), QRectF(56, 404, 681, 20));
    for (int s = 0; s < 33; ++s)
        r.add(TReportItemKind::TopLine, QStringLiteral("QRLine%1").arg(s), QRectF(56, kSlotTops[s] - 1, 681, 1));
    r.add(TReportItemKind::TopLine, QStringLiteral("QRLineEnd"), QRectF(56, 1017, 681, 1));
    for (int c = 0; c < 5; ++c)
        label(QStringLiteral("QRLabel%1").arg(11 + c), QRectF(kColumns[c], 406, kColumns[c + 1] - kColumns[c], 17), 8,
              Qt::AlignHCenter, true);
    // The group captions sit in the strip left of the name column, between x 56 and 106, beside
    // their groups' rows.
    label(QStringLiteral("QRLabel199"), QRectF(58, 530, 48, 34), 7, Qt::AlignLeft).wordWrap = true;
    label(QStringLiteral("QRLabel200"), QRectF(58, 747, 48, 34), 7, Qt::AlignLeft).wordWrap = true;
    label(QStringLiteral("QRLabelEnd"), QRectF(58, 900, 48, 60), 7, Qt::AlignLeft).wordWrap = true;
    // Cells are inset 2 on each side of their column: the value cell spans 445 to 544, 99 wide;
    // the name column uses 7.5 points, the rest 8.
    for (int s = 0; s < 33; ++s)
        for (int c = 0; c < 5; ++c)
            label(QStringLiteral("QRLabel%1").arg(kSlotLabels[s][c]),
                  QRectF(kColumns[c] + 2, kSlotTops[s], kColumns[c + 1] - kColumns[c] - 4, 17), c == 0 ? 7.5 : 8,
                  Qt::AlignHCenter);
    for (int x : {56, 106, 356, 443, 546, 649, 737})
        r.add(TReportItemKind::Shape, QStringLiteral("QRCol%1").arg(x), QRectF(x, 405, 1, 612));
    r.add(TReportItemKind::Shape, QStringLiteral("QRShape10"), QRectF(38, 1030, 718, 67)).penWidth = 2;
    label(QStringLiteral("QRLabel16"), QRectF(40, 1046, 70, 17), 9, Qt::AlignRight);
    TReportItem& memo = r.add(TReportItemKind::Memo, QStringLiteral("QRMemo1"), QRectF(115, 1044, 631, 42));
    memo.pointSize = 9;
    memo.wordWrap = true;
}

void TFrmKTE7KV_Report::SetLabel(const QString& name, const QString& text) {
    // Names the report lacks are ignored.
    if (TReportItem* item = QuickRMain.item(name))
        item->text = text;
}

void TFrmKTE7KV_Report::FillReport(const TPrintPara& para) {
    // Without a language the title stays empty.
    SetLabel(QStringLiteral("QRLabTitle"),
             BaseClass && BaseClass->Lan
                 ? BaseClass->Lan->GetItemValue(QStringLiteral("FrmMainShell"), QStringLiteral("labMainTitle.Caption"))
                 : QString());
    SetLabel(QStringLiteral("QRLabel2"), para.Title);
    SetLabel(QStringLiteral("QRLabel4"), para.User);
    SetLabel(QStringLiteral("QRLabel6"), para.PrintDate);
    SetLabel(QStringLiteral("QRLabSeriesName"), para.ShownSeriesTitle());
    const TReportPicture picture = LoadReportPicture(para.PictureKey);
    // PictureMissing records whether the picture key found no picture.
    PictureMissing = picture.isNull();
    if (TReportItem* image = QuickRMain.item(QStringLiteral("QRImgPos")))
        image->picture = picture.Picture;
    SetLabel(QStringLiteral("QRLabel9"), para.MountingText);
    SetLabel(QStringLiteral("QRLabel16"), para.RemarksCaption);
    SetLabel(QStringLiteral("QRMemo1"), para.Remarks);
    SetLabel(QStringLiteral("QRLabel1"), para.TitleCaption);
    SetLabel(QStringLiteral("QRLabel3"), para.UserCaption);
    SetLabel(QStringLiteral("QRLabel5"), para.DateCaption);
    SetLabel(QStringLiteral("QRLabel7"), para.PictureCaption);
    SetLabel(QStringLiteral("QRLabel8"), para.InputCaption);
    SetLabel(QStringLiteral("QRLabel10"), para.ResultCaption);
}

// ---------------------------------------------------------------------------------------------
// The page

QStringList BuildW7KVHtmlPage(const TPrintPara& para, const QList<W7KVPageLine>& lines, const QString& programTitle,
                              const QString& pageName) {
    // The shared page (its first input row is the mounting, shown under the picture) with the
    // result table of this form: bold headings and the group headings.
    QStringList page = BuildHtmlPage(para, programTitle, pageName);
    // Widths 315 + 173 + 152 + 137 + 119 = 896 for name, unit, value, range and verdict; heading
    // lines repeat them with grey cells bordered only at the outer edges.
    const int widths[5] = {315, 173, 152, 137, 119};
    const auto cell = [&](int c, const QString& text) {
        return QStringLiteral("<td align=\"center\" width=\"%1\" height=\"32\" >").arg(widths[c]) + text +
               QStringLiteral("</td>");
    };
    QString table;
    const QString headings[5] = {para.ResultNames.Name, para.ResultNames.Unit, para.ResultNames.Value,
                                 para.ResultNames.Range, para.ResultNames.Verdict};
    for (int c = 0; c < 5; ++c)
        table += cell(c, QStringLiteral("<strong>") + HtmlText(headings[c]) + QStringLiteral("</strong>"));
    // The heading cells close the row the page itself opened after table3, since the cut below
    // keeps that <tr>.
    table += QStringLiteral("</tr>");
    for (const W7KVPageLine& line : lines) {
        table += QStringLiteral("<tr>");
        if (line.heading) {
            table += QStringLiteral("<td bgcolor=\"#eeeeee\" style=\"border-left-width: 1px;border-right-width: 0px\" "
                                    "align=\"center\" width=\"315\" height=\"32\" >") +
                     HtmlText(line.caption) + QStringLiteral("</td>");
            for (int w : {173, 152, 137})
                table += QStringLiteral("<td bgcolor=\"#eeeeee\" style=\"border-left-width: 0px;border-right-width: "
                                        "0px\" align=\"center\" width=\"%1\" height=\"32\" ></td>")
                             .arg(w);
            table += QStringLiteral("<td bgcolor=\"#eeeeee\" style=\"border-left-width: 0px;border-right-width: 1px\" "
                                    "align=\"center\" width=\"119\" height=\"32\" ></td>");
        } else {
            const QString cells[5] = {line.row.name, line.row.unit, line.row.value, line.row.range, line.row.verdict};
            for (int c = 0; c < 5; ++c)
                table += cell(c, HtmlText(cells[c]));
        }
        table += QStringLiteral("</tr>");
    }
    // Every line holding id="table3" is cut right after the first <tr> following it and given the
    // table; a line with no such <tr> stays unchanged.
    for (QString& l : page) {
        const int at = l.indexOf(QLatin1String("id=\"table3\""));
        if (at < 0)
            continue;
        const int rowStart = l.indexOf(QLatin1String("<tr>"), at);
        if (rowStart >= 0)
            l = l.left(rowStart + 4) + table;
    }
    return page;
}

} // namespace kte
