/*
 * Declares the NQU series form on the frame form. It has no tail text, a readiness guard, two
 * result decimals and a trimmed model text. Its two models use stroke lists 0 and 1. A shared
 * lambda builds the overhang combos, so mounting 1 shows only L and mounting 2 shows L1 and L2.
 * These overhangs feed the per-mounting composite-load axes. Four rows judge pressure, end speed,
 * mass and energy against limits read from the record.
 */
#include "series/nq/FrmNQU.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NQU.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = FrameForm("NQU", moment::nqu::Record);
    d.init = {};   // the model text alone, no tail text
    d.policy.readinessGuard = true;
    d.policy.resultDec = 2;
    d.policy.trimModelText = true;
    d.models = {{"NQU6", 0}, {"NQU10", 1}};
    // Each mounting has its own overhangs, which are also the composite-load dialog's axes.
    d.compositeLoad = {.offsetY = 80, .perMounting = true};

    // The combos differ only in their names, unit tag, record field, whether empty input is read,
    // the single mounting in modes, their overlay and their gravity axis.
    const auto overhang = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                             bool readEmpty, int mounting, const char* overlay, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .exit = ExitCheck::ComboRange, .readEmpty = readEmpty, .overlay = overlay,
                        .record = RecordValue::UnitValue, .field = field, .modes = {mounting}, .gravityAxis = axis};
    };
    d.inputs = FrameLoadInputs();
    // L is for mounting 1 on axis 1. L1 and L2 are for mounting 2 on axes 1 and 2 and show
    // overlays Lx and Ly. Only L passes readEmpty as false.
    for (const InputDef& in : {InputDef{.label = "LblL1L2", .kind = InputKind::Heading},
                               overhang("LBLL", "CBL", "SBL", 5, "L", false, 1, "L", 1),
                               overhang("LBLL1", "CBL1", "SBL1", 6, "L1", true, 2, "Lx", 1),
                               overhang("LBLL2", "CBL2", "SBL2", 7, "L2", true, 2, "Ly", 2)})
        d.inputs.push_back(in);
    // L and L2 leave their overlay up when left; L1 takes it down.
    d.input("CBL")->overlayOutlivesExit = true;
    d.input("CBL2")->overlayOutlivesExit = true;

    // The load-chart curve changes with the stroke.
    d.lookups = {{"D"}, {"WL"}, {"Ea"}, {"PictureNumber"}, {"CurveNumber", "st"}};

    // The energy row has no lower limit and no common parameter. Its maximum reads Ea, the same
    // field listed in the lookups.
    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("PressureMin"),
         .max = RecordLimit("PressureMax"), .commonPara = units::common::Pressure, .schemeItem = 8,
         .explainTitle = "NQU1", .explainText = "NQU2", .rangeName = "EDTMax1"},
        {.number = 2, .field = "EndSpeed", .decimals = 2, .min = RecordLimit("SpeedMin"),
         .max = RecordLimit("SpeedMax"), .commonPara = units::common::Speed, .schemeItem = 9,
         .explainTitle = "NQU3", .explainText = "NQU4", .rangeName = "EdTMax2", .unitMinName = "SBUnit2min"},
        {.number = 3, .field = "m", .decimals = 2, .max = RecordLimit("MassMax"), .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "NQU5", .explainText = "NQU6", .rangeName = "EDTmax3"},
        // Shown in the library's unit whatever the scheme.
        {.number = 4, .field = "Energy", .decimals = 2, .max = RecordLimit("Ea"), .fixedUnit = "J",
         .explainTitle = "NQU7", .explainText = "NQU8", .rangeName = "EDTmax4"},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQU::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQU::TFrmNQU(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
