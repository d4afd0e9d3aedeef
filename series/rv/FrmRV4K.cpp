#include "series/rv/FrmRV4K.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"

#include <cmath>

using namespace series;

namespace {

// Record offsets of the RV4K record (576 bytes). The frame's m and ks doubles carry the left and
// right adjuster codes here.
namespace off {
constexpr std::size_t MS = 104, P = 112, st = 120, Va = 128, Code1 = 136, Code2 = 144, m = 152;
constexpr std::size_t Lx = 160, Ly = 168, Lz = 176;
constexpr std::size_t PMax = 192, Pmin = 200, LoadFactorMax = 216, VaMin = 224, VaMax = 232, LoadMax = 248;
constexpr std::size_t M1 = 328, M2 = 336, M3 = 344, M1d = 352, M3d = 360;
constexpr std::size_t M1Lim = 368, M2Lim = 376, M3Lim = 384, M1dLim = 392, M3dLim = 400;
constexpr std::size_t LoadFactor = 408, E1 = 416, E2 = 424;
constexpr std::size_t Delta1 = 432, Delta2 = 440, D = 448, Vamax1 = 456, Vamax2 = 464, mmax = 472;
constexpr std::size_t M1max = 480, M2max = 488, M3max = 496, Ea1 = 504, Ea2 = 512, s1 = 520, s2 = 528;
// Guide offset and moving parts' mass, in two doubles the frame leaves spare.
constexpr std::size_t A1 = 184, m0 = 208;
} // namespace off

constexpr std::size_t kRecordSize = 576;
// The adjuster without an energy row of its own (the user's external stopper).
constexpr int kNoEnergyCode = 4;

SeriesDefinition makeDefinition() {
    SeriesDefinition d;
    d.code = QStringLiteral("RV4K");
    d.formName = QStringLiteral("FrmRV4K");
    d.layout = LayoutKind::RVSkeleton;
    // The smallest size has no heavy shock absorber (adjuster name 2).
    d.models = {
        {"RV4K16", 0, {0, 1, 3}}, {"RV4K20"}, {"RV4K25"}, {"RV4K32"}, {"RV4K40"}, {"RV4K50"}, {"RV4K63"},
    };

    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange,
         .record = RecordValue::UnitValue, .offset = off::P, .selectAfterUnitCycle = true},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .filter = KeyFilter::Combo,
         .fixedItems = {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1200", "1400",
                        "1600", "1800", "2000"},
         .record = RecordValue::UnitValue, .offset = off::st, .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange,
         .fixedItems = {"100", "300", "500", "1000"}, .record = RecordValue::UnitValue, .offset = off::Va,
         .selectAfterUnitCycle = true},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue,
         .offset = off::m, .gravityButton = true},
        {.label = "Lblst12", .kind = InputKind::Heading},
        {.label = "LblSt1", .control = "CBSt1", .kind = InputKind::DropDownList, .languageItems = 4,
         .perModelItems = true, .record = RecordValue::EntryIndexPlusOne, .offset = off::Code1,
         .languageList = "cbst12", .keepChoice = true},
        {.label = "LblSt2", .control = "CBSt2", .kind = InputKind::DropDownList, .languageItems = 4,
         .perModelItems = true, .record = RecordValue::EntryIndexPlusOne, .offset = off::Code2,
         .languageList = "cbst12", .keepChoice = true},
    };
    for (InputDef& in : OverhangInputs(KeyFilter::Combo, off::Lx))
        d.inputs.push_back(in);

    d.mountings = FourMountings();
    // Vertically the left and right ends become the lower and upper ends.
    d.mountingTexts = {{"LblSt1", true}, {"LblSt2", true}, {"LblName10"}, {"LblName11"}};

    d.record = RecordLayout::WithFrame(kRecordSize, {
        {"Load", off::m, 8, FieldType::Double},
        {"Lx", off::Lx, 8, FieldType::Double},
        {"Ly", off::Ly, 8, FieldType::Double},
        {"Lz", off::Lz, 8, FieldType::Double},
        {"A1", off::A1, 8, FieldType::Double},
        {"PMax", off::PMax, 8, FieldType::Double},
        {"Pmin", off::Pmin, 8, FieldType::Double},
        {"m0", off::m0, 8, FieldType::Double},
        {"LoadFactorMax", off::LoadFactorMax, 8, FieldType::Double},
        {"VaMin", off::VaMin, 8, FieldType::Double},
        {"VaMax", off::VaMax, 8, FieldType::Double},
        {"Unused240", 240, 8, FieldType::Double},
        {"LoadMax", off::LoadMax, 8, FieldType::Double},
        {"M1", off::M1, 8, FieldType::Double},
        {"M2", off::M2, 8, FieldType::Double},
        {"M3", off::M3, 8, FieldType::Double},
        {"M1d", off::M1d, 8, FieldType::Double},
        {"M3d", off::M3d, 8, FieldType::Double},
        {"M1Lim", off::M1Lim, 8, FieldType::Double},
        {"M2Lim", off::M2Lim, 8, FieldType::Double},
        {"M3Lim", off::M3Lim, 8, FieldType::Double},
        {"M1dLim", off::M1dLim, 8, FieldType::Double},
        {"M3dLim", off::M3dLim, 8, FieldType::Double},
        {"LoadFactor", off::LoadFactor, 8, FieldType::Double},
        {"E1", off::E1, 8, FieldType::Double},
        {"E2", off::E2, 8, FieldType::Double},
        {"Delta1", off::Delta1, 8, FieldType::Double},
        {"Delta2", off::Delta2, 8, FieldType::Double},
        {"D", off::D, 8, FieldType::Double},
        {"Vamax1", off::Vamax1, 8, FieldType::Double},
        {"Vamax2", off::Vamax2, 8, FieldType::Double},
        {"mmax", off::mmax, 8, FieldType::Double},
        {"M1max", off::M1max, 8, FieldType::Double},
        {"M2max", off::M2max, 8, FieldType::Double},
        {"M3max", off::M3max, 8, FieldType::Double},
        {"Ea1", off::Ea1, 8, FieldType::Double},
        {"Ea2", off::Ea2, 8, FieldType::Double},
        {"s1", off::s1, 8, FieldType::Double},
        {"s2", off::s2, 8, FieldType::Double},
    });

    d.table = QStringLiteral("RV4K");
    d.lookups = {
        {"Delta1", "st1", off::Code1, off::Delta1},
        {"Delta2", "st2", off::Code2, off::Delta2},
        {"D", nullptr, NoOffset, off::D},
        {"Vamax1", "st1", off::Code1, off::Vamax1},
        {"Vamax2", "st2", off::Code2, off::Vamax2},
        {"mmax", "MS", off::MS, off::mmax},
        {"M1max", nullptr, NoOffset, off::M1max},
        {"M2max", nullptr, NoOffset, off::M2max},
        {"M3max", nullptr, NoOffset, off::M3max},
        {"Ea1", "st1", off::Code1, off::Ea1},
        {"Ea2", "st2", off::Code2, off::Ea2},
        {"s1", "st1", off::Code1, off::s1},
        {"s2", "st2", off::Code2, off::s2},
        {"A1", nullptr, NoOffset, off::A1},
        {"m0", nullptr, NoOffset, off::m0},
        // By the model name the library hands back.
        {"Pmin", nullptr, NoOffset, off::Pmin, true},
    };

    // Pressure, mean speed and load mass change unit with the scheme; moments, the load factor and
    // the energies are shown as the library returns them.
    d.rows = {
        {.number = 1, .valueOffset = off::P, .min = RecordLimit(off::Pmin), .max = RecordLimit(off::PMax),
         .fixedUnit = "MPa", .commonPara = 900, .schemeItem = 8, .explainTitle = "RV4K1", .explainText = "RV4K2"},
        {.number = 2, .valueOffset = off::Va, .min = RecordLimit(off::VaMin), .max = RecordLimit(off::VaMax),
         .fixedUnit = "mm/s", .commonPara = 930, .schemeItem = 9, .explainTitle = "RV4K3", .explainText = "RV4K4",
         .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .valueOffset = off::m, .max = RecordLimit(off::LoadMax), .fixedUnit = "kg", .commonPara = 920,
         .schemeItem = 10, .explainTitle = "RV4K5", .explainText = "RV4K6"},
        {.number = 4, .valueOffset = off::M1, .max = RecordLimit(off::M1Lim), .fixedUnit = "Nm",
         .explainTitle = "RV4K7", .explainText = "RV4K8"},
        {.number = 5, .valueOffset = off::M2, .max = RecordLimit(off::M2Lim), .fixedUnit = "Nm",
         .explainTitle = "RV4K9", .explainText = "RV4K10"},
        {.number = 6, .valueOffset = off::M3, .max = RecordLimit(off::M3Lim), .fixedUnit = "Nm",
         .explainTitle = "RV4K11", .explainText = "RV4K12"},
        {.number = 7, .valueOffset = off::M1d, .max = RecordLimit(off::M1dLim), .fixedUnit = "Nm",
         .explainTitle = "RV4K13", .explainText = "RV4K14"},
        {.number = 8, .valueOffset = off::M3d, .max = RecordLimit(off::M3dLim), .fixedUnit = "Nm",
         .explainTitle = "RV4K15", .explainText = "RV4K16"},
        {.number = 9, .valueOffset = off::LoadFactor, .max = RecordLimit(off::LoadFactorMax), .fixedUnit = "--",
         .explainTitle = "RV4K17", .explainText = "RV4K18"},
        {.number = 10, .valueOffset = off::E1, .max = RecordLimit(off::Ea1), .fixedUnit = "J",
         .explainTitle = "RV4K19", .explainText = "RV4K20", .shownUnlessOffset = off::Code1,
         .hideCode = kNoEnergyCode},
        {.number = 11, .valueOffset = off::E2, .max = RecordLimit(off::Ea2), .fixedUnit = "J",
         .explainTitle = "RV4K21", .explainText = "RV4K22", .shownUnlessOffset = off::Code2,
         .hideCode = kNoEnergyCode},
    };

    d.printInputs = {
        {"GBQFZS", PrintKind::Mounting},
        {"LblType", PrintKind::Text, "CBType"},
        {"LBLPress", PrintKind::TextWithUnit, "CBPress", "SBpress"},
        {"LblSt", PrintKind::TextWithUnit, "CBst", "SBSt"},
        {"LblAvgv", PrintKind::TextWithUnit, "cbAVGV", "SBAvgv"},
        {"LblLoad", PrintKind::TextWithUnit, "CBLoad", "SBLoad"},
        {"Lblst12", PrintKind::Heading},
        {"LblSt1", PrintKind::Text, "CBSt1"},
        {"LblSt2", PrintKind::Text, "CBSt2"},
    };
    for (const PrintInputDef& row : OverhangPrintRows())
        d.printInputs.push_back(row);
    d.seriesKey = QStringLiteral("RV4K");
    d.printTitle = QStringLiteral("RV4K Series");
    d.policy.zeroText = "0.00";
    d.policy.rangeDecimals = 3;
    d.policy.variantNames = true;
    return d;
}

bool isCode(double value, int code) { return !std::isnan(value) && value == code; }

} // namespace

const SeriesDefinition& TFrmRV4K::RV4KDefinition() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmRV4K::TFrmRV4K(QWidget* parent) : TSeriesFormEngine(RV4KDefinition(), parent) {}

QString TFrmRV4K::HistoryKey() const {
    // Files lead back to the button the form was opened from.
    return VariantCode.isEmpty() ? m_def.code : VariantCode;
}

std::vector<int> TFrmRV4K::ListEntries(const InputDef& input, int modelIndex) const {
    // The W variant is built without the heavy shock absorber in every size.
    if (input.perModelItems && VariantCode == QLatin1String("RV4KW"))
        return {0, 1, 3};
    return TSeriesFormEngine::ListEntries(input, modelIndex);
}

std::pair<QString, QString> TFrmRV4K::ExplainKeys(const ResultRowDef& row) const {
    const double left = m_record.Double(off::Code1);
    const double right = m_record.Double(off::Code2);
    const bool vertical = isCode(m_record.Double(off::MS), 4);
    switch (row.number) {
    case 2:
        // The air cushion limits the speed range on its own terms.
        return {QStringLiteral("RV4K3"),
                isCode(left, 1) || isCode(right, 1) ? QStringLiteral("RV4K40") : QStringLiteral("RV4K4")};
    case 10:
        return vertical ? std::pair{QStringLiteral("RV4K23"), QStringLiteral("RV4K24")}
                        : std::pair{QStringLiteral("RV4K19"), QStringLiteral("RV4K20")};
    case 11:
        return vertical ? std::pair{QStringLiteral("RV4K25"), QStringLiteral("RV4K26")}
                        : std::pair{QStringLiteral("RV4K21"), QStringLiteral("RV4K22")};
    default:
        return TSeriesFormEngine::ExplainKeys(row);
    }
}

std::pair<QString, QString> TFrmRV4K::ExplainTexts(const ResultRowDef& row) const {
    auto texts = TSeriesFormEngine::ExplainTexts(row);
    // With an external stopper at either end the speed text adds what that stopper must meet.
    if (row.number == 2 && BaseClass && BaseClass->Lan &&
        (isCode(m_record.Double(off::Code1), kNoEnergyCode) || isCode(m_record.Double(off::Code2), kNoEnergyCode)))
        texts.second += BaseClass->Lan->GetMessageText(QStringLiteral("RV4K4Add"));
    return texts;
}
