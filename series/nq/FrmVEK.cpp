#include "series/nq/FrmVEK.h"

#include "core/units/CommonParameters.h"

#include "moment/records/VEK.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = CompactForm("VEK", moment::vek::Record, 2);
    // Four significant digits: a value of five integer digits or more reads in exponent form.
    d.policy.precision = 4;
    d.init.calcStatus = 0;   // model template and tail text: all zero
    // Two bores share each stroke list; from bore 50 up one list serves all.
    d.models = {{"VEK12", 0}, {"VEK16", 0}, {"VEK20", 1}, {"VEK25", 1}, {"VEK32", 2},
                {"VEK40", 2}, {"VEK50", 3}, {"VEK63", 3}, {"VEK80", 3}, {"VEK100", 3}};
    // Each mounting has its own overhangs, which are also the composite-load dialog's axes; the
    // dialog takes signed overhangs.
    d.compositeLoad = {.offsetY = 85, .allowMinus = true, .perMounting = true};

    const auto overhang = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                             int mounting, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = field,
                        .record = RecordValue::UnitValue, .field = field, .modes = {mounting}, .gravityAxis = axis};
    };
    // Stroke before speed here (unit Tags 2 and 3).
    d.inputs = {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P"},
        {.label = "LBLst", .control = "CBSt", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st"},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va"},
        {.label = "LBLLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "m", .record = RecordValue::UnitValue,
         .field = "m", .gravityButton = true, .overlayOutlivesExit = true},
        {.label = "LblLxyz", .kind = InputKind::Heading},
        overhang("LBLLx", "CBLx", "SBLx", 5, "Lx", 1, 1),
        overhang("LBLLy", "CBLy", "SBLy", 6, "Ly", 1, 2),
        overhang("LBLL", "CBL", "SBL", 7, "L", 2, 1),
    };

    // The moving parts grow with the stroke: their mass is read for the stroke chosen.
    d.lookups = {{"Pmin"}, {"Vmax"}, {"mk", "st"}, {"BigD"}, {"L2"}, {"Smalld"}, {"s"}, {"L3"}, {"E"}};

    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"),
         .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = "VEK1", .explainText = "VEK2",
         .nameLabelName = "LBlName1", .rangeName = "EDTMax1"},
        {.number = 2, .field = "EndSpeed", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("Vmax"),
         .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = "VEK3", .explainText = "VEK4",
         .nameLabelName = "LBLName2", .rangeName = "EdTMax2"},
        {.number = 3, .field = "m", .decimals = 2, .max = RecordLimit("MassMax"), .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "VEK5", .explainText = "VEK6", .nameLabelName = "LBLName3",
         .rangeName = "EDTmax3"},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmVEK::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmVEK::TFrmVEK(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
