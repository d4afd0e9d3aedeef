#include "series/nq/FrmNQE.h"

#include "core/units/CommonParameters.h"

#include "core/synthesis/FrmSynthesis.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SpeedButtonEx.h"
#include "core/widgets/StdControls.h"

#include <algorithm>

using namespace series;

namespace {

// Record offsets of the NQE record (560 bytes).
namespace off {
constexpr std::size_t P = 112, Va = 120, st = 128, F = 136, RearPlate = 144, W = 152, e = 160;
// Library outputs; the form reads VaMin, VaMax, TipLoadRated, TipLoadMax, Deflection, EccentricLoadMax.
constexpr std::size_t VaMin = 168, VaMax = 176, Energy = 184, MovingMass = 192, TipLoadRated = 224,
                      TipLoadMax = 240, RodLength = 248, PlateMomentMax = 256, LiftLoadMax = 264,
                      Deflection = 272, EccentricLoadMax = 296;
// Catalogue constants, in record order.
constexpr std::size_t d1 = 304, EMax = 312, Z = 320, AA = 328, AB = 336, T = 344, C = 352, L2_L = 360, L0 = 368,
                      H1 = 376, A = 384, WC = 392, WA = 400, L1_M = 408, L2_M = 416, D = 424, H = 432, L1 = 440,
                      L2 = 448, C1 = 456, I1 = 464, W1 = 472, M = 480, L2_MM = 488, MJ = 496, Mf = 504, Mst = 512;
} // namespace off

constexpr std::size_t kRecordSize = 560;

RecordField dbl(const char* name, std::size_t offset) { return {name, offset, 8, FieldType::Double}; }

// The shared frame names P, st, Va, m and ks at offsets where this record keeps other inputs: keep
// only model text, reserved bytes, MS and the tail of it.
RecordLayout nqeLayout() {
    RecordLayout layout;
    layout.size = kRecordSize;
    for (const RecordField& f : RecordLayout::Frame(kRecordSize)) {
        const std::string name = f.name;
        if (name != "P" && name != "st" && name != "Va" && name != "m" && name != "ks")
            layout.fields.push_back(f);
    }
    const std::vector<RecordField> own = {
        dbl("P", off::P), dbl("Va", off::Va), dbl("st", off::st), dbl("F", off::F),
        dbl("RearPlate", off::RearPlate), dbl("W", off::W), dbl("e", off::e),
        dbl("VaMin", off::VaMin), dbl("VaMax", off::VaMax), dbl("Energy", off::Energy),
        dbl("MovingMass", off::MovingMass), dbl("TipLoadRated", off::TipLoadRated),
        dbl("TipLoadMax", off::TipLoadMax), dbl("RodLength", off::RodLength),
        dbl("PlateMomentMax", off::PlateMomentMax), dbl("LiftLoadMax", off::LiftLoadMax),
        dbl("Deflection", off::Deflection), dbl("EccentricLoadMax", off::EccentricLoadMax),
        dbl("d1", off::d1), dbl("EMax", off::EMax), dbl("Z", off::Z), dbl("AA", off::AA), dbl("AB", off::AB),
        dbl("T", off::T), dbl("C", off::C), dbl("L2_L", off::L2_L), dbl("L0", off::L0), dbl("H1", off::H1),
        dbl("A", off::A), dbl("WC", off::WC), dbl("WA", off::WA), dbl("L1_M", off::L1_M), dbl("L2_M", off::L2_M),
        dbl("D", off::D), dbl("H", off::H), dbl("L1", off::L1), dbl("L2", off::L2), dbl("C1", off::C1),
        dbl("I1", off::I1), dbl("W1", off::W1), dbl("M", off::M), dbl("L2_MM", off::L2_MM), dbl("MJ", off::MJ),
        dbl("Mf", off::Mf), dbl("Mst", off::Mst),
    };
    layout.fields.insert(layout.fields.end(), own.begin(), own.end());
    return layout;
}

SeriesDefinition makeDefinition() {
    SeriesDefinition d;
    d.code = QStringLiteral("NQE");
    d.formName = QStringLiteral("FrmNQE");
    d.layout = LayoutKind::Compact;
    // The two rod types of one bore share the stroke list of that bore.
    d.models = {
        {"NQEM20", 0}, {"NQEM25", 1}, {"NQEM32", 2}, {"NQEM40", 3}, {"NQEM50", 4},
        {"NQEL20", 0}, {"NQEL25", 1}, {"NQEL32", 2}, {"NQEL40", 3}, {"NQEL50", 4},
    };

    const std::vector<int> lateralLoad = {1, 2};
    const std::vector<int> vertical = {3};
    d.inputs = {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .offset = off::P},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 2,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .offset = off::Va},
        {.label = "LBLst", .control = "CBSt", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 3,
         .strokeList = true, .record = RecordValue::UnitValue, .offset = off::st},
        {.label = "LBLFH", .control = "CBFH", .kind = InputKind::EditableCombo, .unitButton = "SBFH", .unitTag = 4,
         .exit = ExitCheck::ComboRange, .overlay = "F", .record = RecordValue::UnitValue, .offset = off::F,
         .modes = lateralLoad},
        {.label = "LBLWH", .control = "CBWH", .kind = InputKind::RichEdit, .unitButton = "SBWH", .unitTag = 5,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "W", .record = RecordValue::UnitValue,
         .offset = off::W, .gravityButton = true, .modes = vertical},
        {.label = "LBLL1e", .control = "CBL1E", .kind = InputKind::EditableCombo, .unitButton = "SBL1E",
         .unitTag = 6, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L",
         .record = RecordValue::UnitValue, .offset = off::e, .modes = vertical},
        {.label = "LBLap", .control = "CBap", .kind = InputKind::DropDownList, .languageItems = 2,
         .record = RecordValue::ItemIndexPlusOne, .offset = off::RearPlate},
    };

    d.mountings = {
        {"RBMS1", "ImgMS1", "ImgMs1_1", 1},
        {"RBMS2", "ImgMs2", "ImgMs2_1", 2},
        {"RBMS3", "ImgMs3", "ImgMs3_1", 3},
    };

    d.record = nqeLayout();
    d.init.calcStatus = 0;   // model template and tail text: all zero

    d.table = QStringLiteral("NQE");
    // All by model alone, in the order the library's contract lists them.
    const std::pair<const char*, std::size_t> constants[] = {
        {"EMax", off::EMax}, {"d1", off::d1},     {"T", off::T},         {"L1", off::L1},     {"L2", off::L2},
        {"C1", off::C1},     {"I1", off::I1},     {"W1", off::W1},       {"MJ", off::MJ},     {"Mf", off::Mf},
        {"Mst", off::Mst},   {"L1_M", off::L1_M}, {"L2_M", off::L2_M},   {"D", off::D},       {"H", off::H},
        {"L2_MM", off::L2_MM}, {"Z", off::Z},     {"AA", off::AA},       {"AB", off::AB},     {"C", off::C},
        {"L2_L", off::L2_L}, {"L0", off::L0},     {"H1", off::H1},       {"A", off::A},       {"WC", off::WC},
        {"WA", off::WA},     {"M", off::M},
    };
    for (const auto& [column, offset] : constants)
        d.lookups.push_back({column, nullptr, NoOffset, offset});

    // Piston speed in every mounting; the tip load in the horizontal and lateral mountings, the
    // eccentric load in the vertical one. The layout spells the range fields each its own way.
    d.rows = {
        {.number = 1, .valueOffset = off::Va, .decimals = 2, .min = RecordLimit(off::VaMin),
         .max = RecordLimit(off::VaMax), .commonPara = units::common::Speed, .schemeItem = 7, .explainTitle = "NQE1",
         .explainText = "NQE2", .nameLabelName = "LBlVaR", .rangeName = "EDTMax1"},
        {.number = 2, .valueOffset = off::F, .decimals = 2, .max = RecordLimit(off::TipLoadMax), .commonPara = units::common::Force,
         .schemeItem = 8, .explainTitle = "NQE3", .explainText = "NQE4", .nameLabelName = "LBLFHR",
         .rangeName = "EdTMax2", .modes = lateralLoad},
        {.number = 3, .valueOffset = off::W, .decimals = 2, .max = RecordLimit(off::EccentricLoadMax),
         .commonPara = units::common::Force, .schemeItem = 9, .explainTitle = "NQE5", .explainText = "NQE6",
         .nameLabelName = "LBLWHR", .rangeName = "EDTmax3", .modes = vertical},
    };
    d.valueLines = {
        {.panel = "Panel25", .label = "LBLY0", .value = "EDTY0", .unitButton = "SBY0",
         .valueOffset = off::Deflection, .decimals = 2, .commonPara = units::common::Length, .schemeItem = 10, .modes = lateralLoad},
    };

    d.printInputs = {
        {"LblMS", PrintKind::Mounting},
        {"LBLPNo", PrintKind::Text, "CBPNo"},
        {"LBLP", PrintKind::TextWithUnit, "CBP", "SBP"},
        {"LBVa", PrintKind::TextWithUnit, "CBVa", "SBVa"},
        {"LBLst", PrintKind::TextWithUnit, "CBSt", "SBSt"},
        {"LBLFH", PrintKind::TextWithUnit, "CBFH", "SBFH", lateralLoad},
        {"LBLWH", PrintKind::TextWithUnit, "CBWH", "SBWH", vertical},
        {"LBLL1e", PrintKind::TextWithUnit, "CBL1E", "SBL1E", vertical},
        {"LBLap", PrintKind::Text, "CBap"},
    };
    d.seriesKey = QStringLiteral("NQE");
    d.historyKey = QStringLiteral("NQE");
    d.printTitle = QStringLiteral("NQE Series");

    // The compact skeleton: no model check, nothing before a form finished its show, failures end
    // quietly without results, limits with two decimals (a zero minimum as well).
    d.policy.requireModel = false;
    d.policy.readinessGuard = true;
    d.policy.keyRule = SeriesKeyRule::FirstModelChars;
    d.policy.keyChars = 3;
    d.policy.zeroText = "0.00";
    d.policy.hiddenDecimals = 2;
    d.policy.rangeDecimals = 2;
    d.policy.resultDec = 2;
    d.policy.silentFailures = true;
    return d;
}

// The library says whether its load chart covers the stroke; without it there is no rated tip load.
bool tipLoadRated(const TCalcRecord& record) { return record.Double(off::TipLoadRated) > 0; }

} // namespace

const SeriesDefinition& TFrmNQE::NQEDefinition() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQE::TFrmNQE(QWidget* parent) : TSeriesFormEngine(NQEDefinition(), parent) {}

std::pair<QString, QString> TFrmNQE::ExplainKeys(const ResultRowDef& row) const {
    if (row.number == 2)
        return {QStringLiteral("NQE3"), tipLoadRated(m_record) ? QStringLiteral("NQE4") : QStringLiteral("NQE7")};
    return TSeriesFormEngine::ExplainKeys(row);
}

void TFrmNQE::AfterShowRows() {
    // Beyond the load chart the tip-load row keeps value and verdict but shows no range.
    if (!tipLoadRated(m_record))
        if (const RowWidgets* r = RowWidgetsOf(2))
            r->range->clear();
}

void TFrmNQE::SBGravityClick() {
    // One axis, the eccentricity "l", and the load W; no signed entries.
    TGravityPara lx, ly, lz, load;
    InputWidgets* e = Input(QStringLiteral("CBL1E"));
    InputWidgets* w = Input(QStringLiteral("CBWH"));
    if (!e || !w)
        return;
    lx.Caption = QStringLiteral("l");
    lx.ValueControl = e->control();
    lx.UnitButton = e->unit;
    lx.UnitIndex = e->unit ? e->unit->ItemIndex : 0;
    load.ValueControl = w->control();
    load.UnitButton = w->unit;
    load.UnitIndex = w->unit ? w->unit->ItemIndex : 0;
    const QPoint origin = m_inputPanel->mapToGlobal(QPoint(0, 0));
    TFrmSynthesis::ShowFor(this, lx, ly, lz, load, origin.x() + 5, origin.y() + 88, false);
}
