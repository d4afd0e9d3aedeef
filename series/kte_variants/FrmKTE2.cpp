/*
 * Builds the KTE-Z result page and carries it from a calculation to a shown candidate. The
 * constructor adds four body-type radio buttons and two three-row grids above the row table, and
 * takes each row's decimals, unit and range style from a judgement of default inputs.
 * CalculateCandidates fills m_candidates, enables the types that occur and lists type A.
 * ListCandidates puts that type's candidates into the grids with an OK or NG verdict, and
 * SelectRow passes the picked row's hidden ID to ShowCandidateDetail, which judges that candidate
 * row by row. Every later step reads m_candidates until the next successful calculation replaces
 * it.
 */
#include "series/kte_variants/FrmKTE2.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/XMLLan.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace kte {

namespace {

// Body-type codes by type index, compared with each candidate's Type text; m_types,
// EnableTypeButtons and ListCandidates all use the same index.
const char* const kTypeCodes[4] = {"A", "B", "C", "Nil"};

// Formats with up to 15 significant digits in the C locale, so the debug box always shows a dot as
// decimal separator: 0.1 gives "0.1", 1e20 gives "1e+20".
QString general(double v) { return QLocale::c().toString(v, 'g', 15); }

} // namespace

TfrmKTE2::TfrmKTE2(QWidget* parent) : TKteVariantForm(QStringLiteral("frmKTE2"), QStringLiteral("KTEZ"),
                                                       QStringLiteral("KTE-Z"), parent) {
    CreateInputPage();
    CreateResultPageTop();
    // Both labels stay hidden because only their captions are used: LabLImit's for the
    // combination-limit message, LblType's for the grid headings and grid names.
    own(new TLabel(TabReSult), QStringLiteral("LabLImit"), vkLabel)->hide();
    own(new TLabel(TabReSult), QStringLiteral("LblType"), vkLabel)->hide();

    // Body types and their candidates, above the detail table.
    auto* types = own(new TGroupBox(TabReSult), QStringLiteral("GroupBox1"), vkGroupBox);
    auto* typeRow = new QHBoxLayout(types);
    // Widget names by type index, so index 1 (B) is rb3 and index 2 (C) is rb2.
    const char* names[4] = {"rb1", "rb3", "rb2", "rb4"};   // A, B, C, Nil
    for (int i = 0; i < 4; ++i) {
        m_types[i] = own(new TRadioButton(types), QLatin1String(names[i]), vkRadioButton);
        // The handler follows tickedByUser; CalculateCandidates checks type A by code and calls
        // ListCandidates(0) itself.
        connect(m_types[i], &TRadioButton::tickedByUser, this, [this, i] { ListCandidates(i); });
    }
    for (int i : {0, 2, 1, 3})   // rb1 rb2 rb3 rb4 from left to right
        typeRow->addWidget(m_types[i]);
    auto* grids = new QHBoxLayout();
    for (const auto& [grid, name] : {std::pair<TStringGrid**, const char*>{&sgResult1, "sgResult1"},
                                     std::pair<TStringGrid**, const char*>{&sgReSult2, "sgReSult2"}}) {
        *grid = own(new TStringGrid(TabReSult), QLatin1String(name), vkStringGrid);
        TStringGrid* g = *grid;
        g->setFixedRows(1);
        g->verticalHeader()->hide();
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // 4 * 24 + 4 = 100 pixels: four rows of the 24-pixel size set below plus 4, room for the
        // heading and the three candidates ListCandidates puts in each grid before growing it.
        g->setFixedHeight(4 * 24 + 4);
        g->verticalHeader()->setDefaultSectionSize(24);
        // A click on any cell selects its whole row; SelectRow ignores rows that hold no candidate
        // ID.
        connect(g, &QTableWidget::cellClicked, this, [this, g](int row, int) { SelectRow(g, row); });
        grids->addWidget(g);
    }
    // Index 0 and 1 put the type buttons and then the grids before whatever CreateResultPageTop
    // already placed in the result column.
    m_resultColumn->insertWidget(0, types);
    m_resultColumn->insertLayout(1, grids);

    // The rows as the judgement describes them: decimals, units and how each range starts.
    const std::vector<ZRow> defs = JudgeZCandidate(TInput{}, TKTE2{});
    for (const QString& key : ZRowKeys()) {
        const int n = key.toInt();
        // Numbered keys 0 to 4 are bound to an input's unit button, keys starting with "Add" never
        // are: key "3" gives n = 3, bound and following SBLoad, while "Add1" stays unbound and
        // takes its unit text from the definition.
        const bool bound = !key.startsWith(QLatin1String("Add")) && n <= 4;
        RowWidgets& r = AddRow(key, bound);
        if (bound) {
            // Indexed by n: 0 pressure, 1 and 2 the two speeds, 3 and 4 both the load, so rows 3
            // and 4 change unit together with the load's button.
            TSpeedButtonEx* const inputs[] = {SBpress, SBSpeed1, SBSpeed2, SBLoad, SBLoad};
            r.follows = inputs[n];
        }
        // If several definitions share the key, the last one's settings stand.
        for (const ZRow& d : defs)
            if (d.key == key) {
                r.decimals = d.decimals;
                // Set for every row kind except pressure and the two speeds.
                r.literalZeroLow = d.kind != ZRowKind::Pressure && d.kind != ZRowKind::Speed1 && d.kind != ZRowKind::Speed2;
                if (d.kind == ZRowKind::LoadFactor)
                    r.fixedHigh = QStringLiteral("1");
                // Only unbound rows get a fixed unit text here; bound rows are left to the button
                // in r.follows.
                if (!bound)
                    r.unit->setText(QLatin1String(d.unit));
            }
    }
    FinishCreate();
}

TRadioButton* TfrmKTE2::TypeButton(int typeIndex) const {
    // Out-of-range indices, including -1, give nullptr instead of reading past m_types.
    return typeIndex >= 0 && typeIndex < 4 ? m_types[typeIndex] : nullptr;
}

void TfrmKTE2::FillComboItems() {
    TKteVariantForm::FillComboItems();
    // Held until the method returns, so every list below is filled under the guard.
    const LoadingGuard guard(this);
    FillList(CBAdjuste1, "CBAdjuste1", 6);
    FillList(CBAdjuste2, "CBAdjuste2", 5);
    CBAdjuste1Change();
    FillList(CBOption, "CBOption", 10);
    BindResultButtons(0, {QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")});
}

void TfrmKTE2::FillAdjusterCode(TInput& in) const {
    // The adjuster number and code come from both lists' indices taken together.
    const ZAdjuster a = ZAdjusterOf(CBAdjuste1->currentIndex(), CBAdjuste2->currentIndex());
    in.Adjuster_in = a.number;
    in.Adjuster_in_s = a.code;
    // Index 0, or -1 with no selection, gives "Nil"; index 3 gives "3".
    in.Option_in = CBOption->currentIndex() <= 0 ? QStringLiteral("Nil") : QString::number(CBOption->currentIndex());
    // One-based: the first mounting position is 1, whereas KTE-W7KV passes the index unchanged.
    in.Mounting_Orientation_Workpiece_in = CBWk->currentIndex() + 1;
}

bool TfrmKTE2::CalculateCandidates() {
    // A limited combination stops before any candidate is built, and m_candidates is left
    // unchanged.
    if (IsCombinationLimited(m_input)) {
        ShowLangMessageDlg(CaptionOf("LabLImit"), InformationText, platform::MsgKind::Information, platform::mbOK,
                           DlgButtonTexts, 1, true, this);
        return false;
    }
    std::vector<TKTE2> built = BuildZCandidates(m_input);
    // With no model, the message uses the KTEZNoModel text from BaseClass->Lan, or the key itself
    // when no language is loaded; m_candidates again keeps its earlier content.
    if (built.empty()) {
        ShowLangMessageDlg(BaseClass && BaseClass->Lan ? BaseClass->Lan->GetMessageText(QStringLiteral("KTEZNoModel"))
                                                       : QStringLiteral("KTEZNoModel"),
                           InformationText, platform::MsgKind::Information, platform::mbOK, DlgButtonTexts, 1, true,
                           this);
        return false;
    }
    m_candidates = std::move(built);
    EchoInputs();
    // Rows are shown or hidden for the new inputs before any candidate is listed.
    for (RowWidgets& r : m_rows)
        SetRowShown(r, ZRowShown(m_input, r.key));
    EnableTypeButtons();
    // Each button is unchecked with its signals blocked; an auto-exclusive radio button cannot be
    // unchecked while exclusive, hence the switch off and back on around setChecked(false).
    for (TRadioButton* b : m_types) {
        const QSignalBlocker block(b);
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // Type A is chosen only when some candidate has it; otherwise no type is checked or listed and
    // the user picks one of the enabled buttons.
    if (m_types[0]->isEnabled()) {
        m_types[0]->setChecked(true);
        ListCandidates(0);
    }
    return true;
}

void TfrmKTE2::ClearOwnResults() {
    ClearResultGrids();
    // 0 means no grid holds the selection; SelectRow sets 1 for sgResult1 and 2 for sgReSult2.
    m_selectedGrid = 0;
}

void TfrmKTE2::ClearResultGrids() {
    for (TStringGrid* g : {sgResult1, sgReSult2}) {
        // A grid not yet created is skipped.
        if (!g)
            continue;
        const QSignalBlocker block(g);
        g->clearContents();
        // Back to three rows: ListCandidates grows a grid only as far as its candidates need.
        g->setColumnCount(3);
        g->setRowCount(3);
        // SelectRow reads this column to find the candidate, so it must stay, only out of view.
        g->setColumnWidth(0, 0);
        g->setColumnHidden(0, true);   // the candidate's ID
        g->setColumnWidth(1, 270);
        g->setColumnWidth(2, 40);
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        for (const auto& [column, caption] : {std::pair{1, "LblType"}, std::pair{2, "LblValueResult"}}) {
            QTableWidgetItem* heading = g->setHeading(column, CaptionOf(caption));
            heading->setBackground(QColor(0xE0, 0xE0, 0xE0));
            heading->setTextAlignment(Qt::AlignCenter);
            heading->setToolTip(heading->text());   // the narrow verdict column elides its heading
        }
        // Disabled until ListCandidates lists at least one candidate.
        g->setEnabled(false);
    }
    // With 0 listed, both grids are named by the heading alone.
    NameResultGrids(0);
}

void TfrmKTE2::NameResultGrids(int listed) {
    // Both show the heading "Model": each is read by the candidates it lists ("Model 1 ~ 3", "Model
    // 4 ~ 7"), as the eye tells the first three from the rest beside them; an empty one by its heading.
    const auto name = [this](TStringGrid* g, int first, int last) {
        if (!g)
            return;
        QString text = CaptionOf("LblType");
        if (last >= first)
            text += QLatin1Char(' ') + QString::number(first) +
                    (last > first ? RangeSeparatorText + QString::number(last) : QString());
        if (g->accessibleName() != text)
            g->setAccessibleName(text);
    };
    // With listed = 5, sgResult1 covers 1 to min(5, 3) = 3 and sgReSult2 4 to 5; with 4 the second
    // names only 4, without separator; with 2 its last is below its first, so it keeps the heading
    // alone.
    name(sgResult1, 1, std::min(listed, 3));
    name(sgReSult2, 4, listed);
}

void TfrmKTE2::EnableTypeButtons() {
    for (int t = 0; t < 4; ++t) {
        bool any = false;
        // A type's button is enabled when at least one candidate has its code; with no candidates
        // all four are disabled.
        for (const TKTE2& c : m_candidates)
            any = any || c.Type == QLatin1String(kTypeCodes[t]);
        m_types[t]->setEnabled(any);
    }
}

void TfrmKTE2::ListCandidates(int typeIndex) {
    // The detail and the grids of the previous type go; Print and Save stay as the calculation left them.
    for (RowWidgets& r : m_rows) {
        r.value->clear();
        r.range->clear();
        r.verdict->clear();
        r.explain->setEnabled(false);
    }
    Label3->clear();
    Label11->clear();
    // Also resets both grids to three empty, disabled rows named by the heading alone.
    ClearOwnResults();
    // No candidates or an index outside 0 to 3 leaves the page cleared.
    if (m_candidates.empty() || typeIndex < 0 || typeIndex > 3)
        return;
    // All candidates of the type: three in the first grid, the rest in the second, which scrolls.
    int n = 0;
    for (const TKTE2& c : m_candidates) {
        if (c.Type != QLatin1String(kTypeCodes[typeIndex]))
            continue;
        ++n;
        // Candidates 1 to 3 go to rows 0 to 2 of sgResult1, the fourth on to sgReSult2 from row 0:
        // the fifth lands in its row 1, the seventh at row 3 makes it grow to four rows.
        TStringGrid* g = n <= 3 ? sgResult1 : sgReSult2;
        const int row = n <= 3 ? n - 1 : n - 4;
        if (row >= g->rowCount())
            g->setRowCount(row + 1);
        const QSignalBlocker block(g);
        g->setCell(0, row, QString::number(c.ID));
        // A leading space pads the number; SelectRow copies this text, space included, into
        // Label3.
        g->setCell(1, row, QLatin1Char(' ') + c.Number);
        const bool ok = ZCandidateOk(m_input, c);
        g->setCell(2, row, ok ? QStringLiteral("OK") : QStringLiteral("NG"));
        for (int col = 1; col < 3; ++col)
            g->item(row, col)->setTextAlignment(Qt::AlignCenter);
        if (!ok)
            g->item(row, 2)->setForeground(Qt::red);
    }
    // No candidate of this type: the grids stay empty, disabled and named by heading alone.
    if (n == 0)
        return;
    NameResultGrids(n);
    sgResult1->setEnabled(true);
    // The second grid is enabled only when it holds a fourth candidate or more.
    sgReSult2->setEnabled(n > 3);
    // Selecting the first row shows the first listed candidate's detail at once.
    SelectRow(sgResult1, 0);
}

void TfrmKTE2::SelectRow(TStringGrid* grid, int row) {
    // Rows past the listed candidates have an empty ID cell and are ignored, as are row numbers
    // outside the grid.
    if (row < 0 || row >= grid->rowCount() || grid->Cell(0, row).isEmpty())
        return;   // empty rows cannot be chosen
    m_selectedGrid = grid == sgResult1 ? 1 : 2;
    TStringGrid* other = grid == sgResult1 ? sgReSult2 : sgResult1;
    {
        // The other grid's selection is cleared with its signals blocked, so only one candidate
        // looks selected across both grids.
        const QSignalBlocker block(other);
        other->clearSelection();
    }
    grid->selectRow(row);
    ShowCandidateDetail(grid->Cell(0, row));
    Label3->setText(CaptionOf("Label1") + QLatin1Char('(') + grid->Cell(1, row) + QLatin1Char(')'));
}

void TfrmKTE2::ShowCandidateDetail(const QString& idText) {
    if (idText.isEmpty() || m_candidates.empty())
        return;
    bool ok = false;
    // Text that is not a number leaves ok false, so no candidate matches and nothing is shown.
    const int id = idText.toInt(&ok);
    const TKTE2* c = nullptr;
    // The first candidate with that ID is taken.
    for (const TKTE2& k : m_candidates)
        if (ok && k.ID == id) {
            c = &k;
            break;
        }
    if (!c)
        return;
    // In debug mode the candidate's computed values appear in a message box before the rows are
    // filled.
    if (BaseClass && BaseClass->DeBug)
        debugBox(*c);
    EnableResultUnits(true);
    bool allOk = true;
    // Judged rows without a widget are skipped and do not count toward the summary.
    for (const ZRow& d : JudgeZCandidate(m_input, *c)) {
        RowWidgets* r = Row(d.key);
        if (!r)
            continue;
        ShowRow(*r, d.value, d.low, d.high, d.ok);
        allOk = allOk && d.ok;
    }
    // The summary is OK only when every judged row that has a widget is OK.
    SetSummary(allOk);
}

void TfrmKTE2::debugBox(const TKTE2& c) {
    // Printed label and value pairs; F_Forward and F_Back print F_q and F_h.
    const std::pair<const char*, double> values[] = {
        {"Gamma=", c.Gamma}, {"Gamma_e=", c.Gamma_e}, {"Mr=", c.Mr}, {"Map=", c.Map}, {"May=", c.May},
        {"Mar=", c.Mar}, {"F_Forward=", c.F_q}, {"F_Back=", c.F_h}, {"m_Moving=", c.m_Moving}, {"F=", c.F},
        {"Meap=", c.Meap}, {"Meay=", c.Meay}, {"Mear=", c.Mear}, {"F_Exterior_Actuator=", c.F_Exterior_Actuator},
        {"Mep_Exterior_Actuator=", c.Mep_Exterior_Actuator}, {"Mey_Exterior_Actuator=", c.Mey_Exterior_Actuator},
        {"Mer_Exterior_Actuator=", c.Mer_Exterior_Actuator}};
    // The first line names the series number; each value follows on its own line as label plus
    // general().
    QStringList lines{QStringLiteral("SeriesNo:") + c.Number};
    for (const auto& [name, v] : values)
        lines << QLatin1String(name) + general(v);
    ShowLangMessageDlg(lines.join(QStringLiteral("\n")), InformationText, platform::MsgKind::Information,
                       platform::mbOK, DlgButtonTexts, 1, true, this);
}

} // namespace kte
