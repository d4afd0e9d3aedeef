#include "series/kt/FrmKTN.h"

#include "core/units/CommonParameters.h"

using namespace series;

namespace {

// Record offsets of the KTN record (504 bytes).
namespace off {
constexpr std::size_t MS = 104, P = 112, st = 120, Va = 128, m = 136, ks = 144, wk = 152;
constexpr std::size_t Lx = 160, Ly = 168, Lz = 176;
constexpr std::size_t VaMin = 184, VaMax = 192, LoadFactorMax = 208, Energy = 224, EnergyMax = 232;
constexpr std::size_t LoadMax = 248, Mx1 = 264, Mx2 = 272, Mx3 = 280, Mx4 = 288, Mx5 = 296;
constexpr std::size_t MomentMax1 = 320, MomentMax2 = 328, LoadFactor = 384;
constexpr std::size_t K = 392, Emax = 400, Wmax = 408, A1 = 416, A2 = 424, A3 = 432, A4 = 440, Mmax = 448,
                      Delta = 456;
} // namespace off

constexpr std::size_t kRecordSize = 504;

SeriesDefinition makeDefinition() {
    SeriesDefinition d;
    d.code = QStringLiteral("KTN");
    d.formName = QStringLiteral("FrmKTN");
    d.layout = LayoutKind::ModelCombo;
    // Cushion entry 1 does not exist for the smallest model; KTN20 and KTN25 share a stroke list.
    d.models = {
        {"KTN6", 0, {0}}, {"KTN8", 1, {0, 1}}, {"KTN12", 2, {0, 1}},
        {"KTN16", 3, {0, 1}}, {"KTN20", 4, {0, 1}}, {"KTN25", 4, {0, 1}},
    };

    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange,
         .record = RecordValue::UnitValue, .offset = off::P, .selectAfterUnitCycle = true},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .filter = KeyFilter::Combo, .fixedItems = {"10", "20", "30", "40", "50"},
         .record = RecordValue::UnitValue, .offset = off::st, .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange,
         .fixedItems = {"50", "100", "200", "300", "400", "500"}, .record = RecordValue::UnitValue,
         .offset = off::Va, .selectAfterUnitCycle = true},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue,
         .offset = off::m, .gravityButton = true},
        {.label = "LblKs", .control = "CBKs", .kind = InputKind::DropDownList, .languageItems = 2,
         .perModelItems = true, .record = RecordValue::ItemIndexPlusOne, .offset = off::ks},
        {.label = "LblWk", .control = "CBWk", .kind = InputKind::DropDownList, .languageItems = 2,
         .record = RecordValue::ItemIndexPlusOne, .offset = off::wk},
    };
    for (InputDef& in : OverhangInputs(KeyFilter::ComboMinus, off::Lx))
        d.inputs.push_back(in);

    d.mountings = FourMountings();

    d.record = RecordLayout::WithFrame(kRecordSize, {
        {"wk", off::wk, 8, FieldType::Double},
        {"Lx", off::Lx, 8, FieldType::Double},
        {"Ly", off::Ly, 8, FieldType::Double},
        {"Lz", off::Lz, 8, FieldType::Double},
        {"VaMin", off::VaMin, 8, FieldType::Double},
        {"VaMax", off::VaMax, 8, FieldType::Double},
        {"LoadFactorMax", off::LoadFactorMax, 8, FieldType::Double},
        {"Energy", off::Energy, 8, FieldType::Double},
        {"EnergyMax", off::EnergyMax, 8, FieldType::Double},
        {"LoadMax", off::LoadMax, 8, FieldType::Double},
        {"M1", off::Mx1, 8, FieldType::Double},
        {"M2", off::Mx2, 8, FieldType::Double},
        {"M3", off::Mx3, 8, FieldType::Double},
        {"M4", off::Mx4, 8, FieldType::Double},
        {"M5", off::Mx5, 8, FieldType::Double},
        {"MomentMax1", off::MomentMax1, 8, FieldType::Double},
        {"MomentMax2", off::MomentMax2, 8, FieldType::Double},
        {"LoadFactor", off::LoadFactor, 8, FieldType::Double},
        {"K", off::K, 8, FieldType::Double},
        {"Emax", off::Emax, 8, FieldType::Double},
        {"Wmax", off::Wmax, 8, FieldType::Double},
        {"A1", off::A1, 8, FieldType::Double},
        {"A2", off::A2, 8, FieldType::Double},
        {"A3", off::A3, 8, FieldType::Double},
        {"A4", off::A4, 8, FieldType::Double},
        {"Mmax", off::Mmax, 8, FieldType::Double},
        {"Delta", off::Delta, 8, FieldType::Double},
    });
    d.init.modelTemplate = QByteArrayLiteral("KTN");

    d.table = QStringLiteral("KTN");
    d.lookups = {
        {"K", "wk", off::wk, off::K},
        {"Emax", "ks", off::ks, off::Emax},
        {"Wmax", nullptr, NoOffset, off::Wmax},
        {"A1", nullptr, NoOffset, off::A1},
        {"A2", nullptr, NoOffset, off::A2},
        {"A3", nullptr, NoOffset, off::A3},
        {"A4", nullptr, NoOffset, off::A4},
        {"Mmax", "st", off::st, off::Mmax},
        {"Delta", "ks", off::ks, off::Delta},
    };

    // Pressure, mean speed and load mass change unit with the scheme; the rest are shown as the
    // library returns them. The row-2 hidden fields are spelled differently in the layout.
    d.rows = {
        {.number = 0, .valueOffset = off::P, .min = ConstLimit(0.15), .max = ConstLimit(0.7), .commonPara = units::common::Pressure,
         .schemeItem = 8, .explainTitle = "KTN00", .explainText = "KTN01"},
        {.number = 1, .valueOffset = off::Va, .min = RecordLimit(off::VaMin), .max = RecordLimit(off::VaMax),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "KTN1", .explainText = "KTN2"},
        {.number = 2, .valueOffset = off::Energy, .decimals = 5, .max = RecordLimit(off::EnergyMax), .fixedUnit = "J",
         .explainTitle = "KTN3", .explainText = "KTN4", .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .valueOffset = off::m, .max = RecordLimit(off::LoadMax), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 11, .explainTitle = "KTN5", .explainText = "KTN6"},
        {.number = 4, .valueOffset = off::Mx1, .max = RecordLimit(off::MomentMax1), .fixedUnit = "Nm",
         .explainTitle = "KTN7", .explainText = "KTN8"},
        {.number = 5, .valueOffset = off::Mx2, .max = RecordLimit(off::MomentMax1), .fixedUnit = "Nm",
         .explainTitle = "KTN9", .explainText = "KTN10"},
        {.number = 6, .valueOffset = off::Mx3, .max = RecordLimit(off::MomentMax1), .fixedUnit = "Nm",
         .explainTitle = "KTN11", .explainText = "KTN12"},
        {.number = 7, .valueOffset = off::Mx4, .max = RecordLimit(off::MomentMax2), .maxTextRounding = 3,
         .fixedUnit = "Nm", .explainTitle = "KTN13", .explainText = "KTN14"},
        {.number = 8, .valueOffset = off::Mx5, .max = RecordLimit(off::MomentMax2), .maxTextRounding = 3,
         .fixedUnit = "Nm", .explainTitle = "KTN15", .explainText = "KTN16"},
        {.number = 9, .valueOffset = off::LoadFactor, .max = RecordLimit(off::LoadFactorMax), .fixedUnit = "--",
         .explainTitle = "KTN17", .explainText = "KTN18"},
    };

    d.printInputs = {
        {"GBQFZS", PrintKind::Mounting},
        {"LblType", PrintKind::Text, "CBType"},
        {"LBLPress", PrintKind::TextWithUnit, "CBPress", "SBpress"},
        {"LblSt", PrintKind::TextWithUnit, "CBst", "SBSt"},
        {"LblAvgv", PrintKind::TextWithUnit, "cbAVGV", "SBAvgv"},
        {"LblLoad", PrintKind::TextWithUnit, "CBLoad", "SBLoad"},
        {"LblKs", PrintKind::Text, "CBKs"},
        {"LblWk", PrintKind::Text, "CBWk"},
    };
    for (const PrintInputDef& row : OverhangPrintRows())
        d.printInputs.push_back(row);
    d.seriesKey = QStringLiteral("KTN");
    d.historyKey = QStringLiteral("KTN");
    d.printTitle = QStringLiteral("KTN Series");
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTN::KTNDefinition() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTN::TFrmKTN(QWidget* parent) : TSeriesFormEngine(KTNDefinition(), parent) {}
