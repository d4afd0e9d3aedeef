#include "series/nq/FrmNUR.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NUR.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = FrameForm("NUR", moment::nur::Record);
    // NUR8 has no end lock at the rod side; the stroke lists come in three sizes.
    d.models = {
        {"NUR8", 0, {0}}, {"NUR12", 1}, {"NUR16", 1}, {"NUR20", 2}, {"NUR25", 2}, {"NUR32", 2}, {"NUR40", 2},
    };
    // The second picture carries words and comes per language.
    d.mountings[1].languagePicture = true;
    // Each mounting has its own overhangs, which are also the composite-load dialog's axes.
    d.compositeLoad.perMounting = true;

    const auto overhang = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                             bool readEmpty, int mounting, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = KeyFilter::SeparatorMinus, .exit = ExitCheck::ComboRange,
                        .readEmpty = readEmpty, .overlay = field, .record = RecordValue::UnitValue, .field = field,
                        .modes = {mounting}, .gravityAxis = axis};
    };
    d.inputs = FrameConditions();
    d.inputs.insert(d.inputs.end(), {
        {.label = "LBLendLock", .control = "CBendLock", .kind = InputKind::DropDownList, .languageItems = 2,
         .perModelItems = true, .record = RecordValue::ItemIndexPlusOne, .field = "EndLock"},
        {.label = "Lblxy", .kind = InputKind::Heading},
        overhang("LBLL", "CBL", "SBL", 5, "L", true, 1, 1),
        overhang("LBLLx", "CBLx", "SBLx", 6, "Lx", false, 2, 1),
        overhang("LBLLy", "CBLy", "SBLy", 7, "Ly", true, 2, 2),
    });

    d.lookups = {{"Pmin", "EndLock"}, {"Vmax"}, {"m"}, {"S"}, {"l"}, {"E"}, {"BigD"}, {"Smalld"}};

    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"),
         .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = "NUR1", .explainText = "NUR2", .nameLabelName = "LBlVaR"},
        {.number = 2, .field = "EndSpeed", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("Vmax"),
         .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "NUR3", .explainText = "NUR4", .nameLabelName = "LblER"},
        {.number = 3, .field = "m", .decimals = 2, .max = RecordLimit("MassMax"), .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "NUR5", .explainText = "NUR6", .nameLabelName = "LBLFHR"},
    };
    // The layout spells the hidden limit fields "EDtMax" and the third row's lower button "SBUnit3min".
    static const char* const hiddenMin[] = {"EDtMax1Min", "EDtMax2Min", "EDtMax3Min"};
    static const char* const hiddenMax[] = {"EDtMax1Max", "EDtMax2Max", "EDtMax3Max"};
    for (ResultRowDef& r : d.rows) {
        r.hiddenMinName = hiddenMin[r.number - 1];
        r.hiddenMaxName = hiddenMax[r.number - 1];
    }
    d.rows[2].unitMinName = "SBUnit3min";
    // The load-mass limit has other causes with the load beside the rod than with the load on its axis.
    d.explainVariants = {{.row = 3, .mountings = {1}, .title = "NUR05", .text = "NUR06"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmNUR::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNUR::TFrmNUR(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
