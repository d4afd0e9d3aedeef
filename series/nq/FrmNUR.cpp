#include "series/nq/FrmNUR.h"

#include "core/units/CommonParameters.h"

using namespace series;

namespace {

// Record offsets of the NUR record (352 bytes). 144 carries the end lock in the frame's option slot.
namespace off {
constexpr std::size_t MS = 104, P = 112, st = 120, Va = 128, m = 136, EndLock = 144;
constexpr std::size_t L = 152, Lx = 160, Ly = 168;
constexpr std::size_t PressureMax = 184, SpeedMin = 192, EndSpeed = 208, MassMax = 240;
constexpr std::size_t Pmin = 248, Vmax = 256, MovingMass = 264, S = 272, l = 280, E = 288, BigD = 296,
                      Smalld = 304;
} // namespace off

constexpr std::size_t kRecordSize = 352;

SeriesDefinition makeDefinition() {
    SeriesDefinition d;
    d.code = QStringLiteral("NUR");
    d.formName = QStringLiteral("FrmNUR");
    d.layout = LayoutKind::ModelList;
    // NUR8 has no end lock at the rod side; the stroke lists come in three sizes.
    d.models = {
        {"NUR8", 0, {0}}, {"NUR12", 1}, {"NUR16", 1}, {"NUR20", 2}, {"NUR25", 2}, {"NUR32", 2}, {"NUR40", 2},
    };

    d.inputs = {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .offset = off::P},
        {.label = "LBLst", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBst", .unitTag = 2,
         .strokeList = true, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .offset = off::st},
        {.label = "LBLVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .offset = off::Va},
        {.label = "LBLLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue,
         .offset = off::m, .gravityButton = true},
        {.label = "LBLendLock", .control = "CBendLock", .kind = InputKind::DropDownList, .languageItems = 2,
         .perModelItems = true, .record = RecordValue::ItemIndexPlusOne, .offset = off::EndLock},
        {.label = "Lblxy", .kind = InputKind::Heading},
        {.label = "LBLL", .control = "CBL", .kind = InputKind::EditableCombo, .unitButton = "SBL", .unitTag = 5,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L",
         .record = RecordValue::UnitValue, .offset = off::L, .modes = {1}, .gravityAxis = 1},
        {.label = "LBLLx", .control = "CBLx", .kind = InputKind::EditableCombo, .unitButton = "SBLx", .unitTag = 6,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .overlay = "Lx",
         .record = RecordValue::UnitValue, .offset = off::Lx, .modes = {2}, .gravityAxis = 1},
        {.label = "LBLLy", .control = "CBLy", .kind = InputKind::EditableCombo, .unitButton = "SBLy", .unitTag = 7,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "Ly",
         .record = RecordValue::UnitValue, .offset = off::Ly, .modes = {2}, .gravityAxis = 2},
    };

    // The second picture carries words and comes per language.
    d.mountings = {
        {"RBMS1", "ImgMS1", "ImgMs1_1", 1},
        {"RBMS2", "ImgMs2", "ImgMs2_1", 2, true},
    };

    d.record = RecordLayout::WithFrame(kRecordSize, {
        {"L", off::L, 8, FieldType::Double},
        {"Lx", off::Lx, 8, FieldType::Double},
        {"Ly", off::Ly, 8, FieldType::Double},
        {"Spare176", 176, 8, FieldType::Double},
        {"PressureMax", off::PressureMax, 8, FieldType::Double},
        {"SpeedMin", off::SpeedMin, 8, FieldType::Double},
        {"Spare200", 200, 8, FieldType::Double},
        {"EndSpeed", off::EndSpeed, 8, FieldType::Double},
        {"Spare216", 216, 8, FieldType::Double},
        {"Spare224", 224, 8, FieldType::Double},
        {"Spare232", 232, 8, FieldType::Double},
        {"MassMax", off::MassMax, 8, FieldType::Double},
        {"Pmin", off::Pmin, 8, FieldType::Double},
        {"Vmax", off::Vmax, 8, FieldType::Double},
        {"MovingMass", off::MovingMass, 8, FieldType::Double},
        {"S", off::S, 8, FieldType::Double},
        {"l", off::l, 8, FieldType::Double},
        {"E", off::E, 8, FieldType::Double},
        {"BigD", off::BigD, 8, FieldType::Double},
        {"Smalld", off::Smalld, 8, FieldType::Double},
    });
    d.init.modelTemplate = QByteArrayLiteral("NUR");
    d.init.tailText = QByteArrayLiteral("NUR");

    d.table = QStringLiteral("NUR");
    d.lookups = {
        {"Pmin", "endlock", off::EndLock, off::Pmin},
        {"Vmax", nullptr, NoOffset, off::Vmax},
        {"m", nullptr, NoOffset, off::MovingMass},
        {"S", nullptr, NoOffset, off::S},
        {"l", nullptr, NoOffset, off::l},
        {"E", nullptr, NoOffset, off::E},
        {"BigD", nullptr, NoOffset, off::BigD},
        {"Smalld", nullptr, NoOffset, off::Smalld},
    };

    d.rows = {
        {.number = 1, .valueOffset = off::P, .decimals = 2, .min = RecordLimit(off::Pmin),
         .max = RecordLimit(off::PressureMax), .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = "NUR1",
         .explainText = "NUR2", .nameLabelName = "LBlVaR"},
        {.number = 2, .valueOffset = off::EndSpeed, .decimals = 2, .min = RecordLimit(off::SpeedMin),
         .max = RecordLimit(off::Vmax), .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "NUR3",
         .explainText = "NUR4", .nameLabelName = "LblER"},
        {.number = 3, .valueOffset = off::m, .decimals = 2, .max = RecordLimit(off::MassMax), .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "NUR5", .explainText = "NUR6", .nameLabelName = "LBLFHR"},
    };

    d.printInputs = {
        {"LblMS", PrintKind::Mounting},
        {"LBLPNo", PrintKind::Text, "CBPNo"},
        {"LBLP", PrintKind::TextWithUnit, "CBP", "SBP"},
        {"LBLst", PrintKind::TextWithUnit, "CBst", "SBst"},
        {"LBLVa", PrintKind::TextWithUnit, "CBVa", "SBVa"},
        {"LBLLoad", PrintKind::TextWithUnit, "CBLoad", "SBLoad"},
        {"LBLendLock", PrintKind::Text, "CBendLock"},
        {"Lblxy", PrintKind::Heading},
        {"LBLL", PrintKind::TextWithUnit, "CBL", "SBL", {1}},
        {"LBLLx", PrintKind::TextWithUnit, "CBLx", "SBLx", {2}},
        {"LBLLy", PrintKind::TextWithUnit, "CBLy", "SBLy", {2}},
    };
    d.seriesKey = QStringLiteral("NUR");
    d.historyKey = QStringLiteral("NUR");
    d.printTitle = QStringLiteral("NUR Series");

    // Generation A: the model list always has a choice, the key is the model's first three letters,
    // failures end quietly, results go through the shared stale-results flag, limits in two decimals.
    d.policy.requireModel = false;
    d.policy.keyRule = SeriesKeyRule::FirstModelChars;
    d.policy.keyChars = 3;
    d.policy.zeroText = "0.00";
    d.policy.hiddenDecimals = 2;
    d.policy.rangeDecimals = 2;
    d.policy.silentFailures = true;
    d.policy.staleResults = true;
    return d;
}

} // namespace

const SeriesDefinition& TFrmNUR::NURDefinition() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNUR::TFrmNUR(QWidget* parent) : TSeriesFormEngine(NURDefinition(), parent) {}

std::pair<QString, QString> TFrmNUR::ExplainKeys(const ResultRowDef& row) const {
    // The load-mass limit has other causes with the load beside the rod than with the load on its axis.
    if (row.number == 3 && MountingMode() == 1)
        return {QStringLiteral("NUR05"), QStringLiteral("NUR06")};
    return TSeriesFormEngine::ExplainKeys(row);
}

void TFrmNUR::AfterMountingChange(int) {
    // The composite-load dialog is built for one mounting's overhangs: the next opening builds anew.
    if (SeriesFormHooks::Closing)
        SeriesFormHooks::Closing(this);
}
