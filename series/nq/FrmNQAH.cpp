/*
 * Builds the NQAH form definition once and hands it to the series engine. It starts from the
 * four-mounting LW preset and renames its titles and history key to NQAH-Z. It then splits the
 * inputs and result rows between modes 1 to 3 (load on the plate) and mode 4 (the stopper). It
 * lists sixteen models whose stroke lists follow the size, and names the lookup columns.
 */
#include "series/nq/FrmNQAH.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NQAH.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    // The model-combo layout with a title panel and four mountings RBMs1 .. RBMs4 (pictures ImgFirst ...).
    SeriesDefinition d = LWForm("NQAH", moment::nqah::Record, 4);
    d.policy.variantNames = false;
    // Sold as NQAH-Z: titles, files and model names say so; the catalogue and the library do without.
    d.title = {.panel = true, .from = "NQAH", .to = "NQAH-Z"};
    d.historyKey = QStringLiteral("NQAH-Z");
    d.printTitle = QStringLiteral("NQAH-Z Series");
    d.recordDropsSuffix = "-Z";
    // mountings is indexed from zero, so index 3 is mode 4, the stopper. The count 8 equals the
    // eight NQAHM models at the head of d.models.
    d.mountings[3].modelCount = 8;   // the stopper: slide bearings only
    // Each mode has its own offset, the composite-load dialog's one axis.
    d.compositeLoad = {.offsetY = 87, .allowMinus = false, .perMounting = true};

    // Mode numbers count from 1, one per mounting, and are the ones the inputs and rows below
    // name.
    const std::vector<int> onPlate = {1, 2, 3};
    const std::vector<int> stopper = {4};
    // Builds an editable length combo whose overlay and record field share one name. Only the
    // label, controls, unit tag, whether it reads when empty, its modes and gravity axis vary: L1
    // serves modes 1 and 2 on axis 1, L2 mode 3 on axis 1, and L the stopper on axis 0.
    const auto length = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           bool readEmpty, const std::vector<int>& modes, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange,
                        .readEmpty = readEmpty, .overlay = field, .record = RecordValue::UnitValue, .field = field,
                        .selectAfterUnitCycle = true, .modes = modes, .gravityAxis = axis};
    };
    d.inputs = LWPressureStrokeSpeed("SBpress", "CBst");
    // The preset's entry at index 1 keeps the modes the preset gave it.
    d.inputs[0].modes = onPlate;
    // Index 2 is replaced whole, so nothing of the preset's entry there survives; the speed is
    // read into field Va in modes 1 to 3 only.
    d.inputs[2] = {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
                   .unitTag = 3, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va",
                   .selectAfterUnitCycle = true, .modes = onPlate};
    // Six inputs go after the preset ones in this order, with unit tags 4 to 9 following the
    // speed's 3; the load mass, L1 and L2 belong to the plate modes, the other three to the
    // stopper.
    for (const InputDef& in :
         {InputDef{.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad",
                   .unitTag = 4, .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue,
                   .field = "m", .gravityButton = true, .modes = onPlate},
          length("LblL1", "CBL1", "SBL1", 5, "L1", false, {1, 2}, 1), length("LblL2", "CBL2", "SBL2", 6, "L2", true, {3}, 1),
          InputDef{.label = "LblMh", .control = "CBMh", .kind = InputKind::EditableCombo, .unitButton = "SBMh",
                   .unitTag = 7, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "m",
                   .record = RecordValue::UnitValue, .field = "Mh", .modes = stopper},
          // Each unit button acts on its own field.
          InputDef{.label = "LblVh", .control = "CBVh", .kind = InputKind::EditableCombo, .unitButton = "SBVh",
                   .unitTag = 8, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "v",
                   .record = RecordValue::UnitValue, .field = "Vh", .selectAfterUnitCycle = true, .modes = stopper},
          length("LblL", "CBL", "SBL", 9, "L", true, stopper, 0)})
        d.inputs.push_back(in);

    // Stroke lists by size (20, 25 / 32 to 80 / 100), the stopper's apart.
    const auto model = [](const char* name, int variant) {
        // The stopper's list index is the size's variant plus 3, and the other three mountings
        // carry -1. For example, NQAHM32 (variant 1) has strokeVariant 1 and list 4 for mode 4, so
        // lists 3 to 5 are the stopper's.
        return ModelDef{.name = name, .strokeVariant = variant, .strokeByMounting = {-1, -1, -1, variant + 3}};
    };
    // Variant 0 covers sizes 20 and 25, variant 1 sizes 32 to 80, and variant 2 size 100, in both
    // the M and L halves.
    d.models = {model("NQAHM20-Z", 0), model("NQAHM25-Z", 0), model("NQAHM32-Z", 1), model("NQAHM40-Z", 1),
                model("NQAHM50-Z", 1), model("NQAHM63-Z", 1), model("NQAHM80-Z", 1), model("NQAHM100-Z", 2),
                model("NQAHL20-Z", 0), model("NQAHL25-Z", 0), model("NQAHL32-Z", 1), model("NQAHL40-Z", 1),
                model("NQAHL50-Z", 1), model("NQAHL63-Z", 1), model("NQAHL80-Z", 1), model("NQAHL100-Z", 2)};

    // The moving parts by mounting (the stopper carries its absorber) and stroke.
    d.lookups = {{"BigD"}, {"Smalld"}, {"r1"}, {"r2"}, {"mk", "MS", false, "st"}, {"E"}, {"W", "st"}, {"A", "st"},
                 {"B", "st"}, {"C", "st"}, {"mhmax2"}, {"vhmax"}, {"M3"}, {"FC"}, {"E0"}, {"Pitch"}};

    // Rows 1 to 3 show only in modes 1 to 3 and rows 4 and 5 only in the stopper mode. Each limit
    // is read from the named record field, and row 4 uses the same vhmax column the lookups fill.
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = units::common::Pressure, .schemeItem = 10, .explainTitle = "NQAH1",
         .explainText = "NQAH2", .modes = onPlate},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 11, .explainTitle = "NQAH3",
         .explainText = "NQAH4", .modes = onPlate},
        {.number = 3, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 12, .explainTitle = "NQAH5", .explainText = "NQAH6", .modes = onPlate},
        // The transfer speed in the unit of parameter 931, as it is held.
        {.number = 4, .field = "Vh", .max = RecordLimit("vhmax"), .fixedUnit = "m/min",
         .commonPara = units::common::SpeedPerMinute, .schemeItem = 13, .explainTitle = "NQAH7",
         .explainText = "NQAH8", .modes = stopper},
        {.number = 5, .field = "Mh", .max = RecordLimit("TransferMassMax"), .fixedUnit = "kg",
         .commonPara = units::common::Mass, .schemeItem = 14, .explainTitle = "NQAH9", .explainText = "NQAH10",
         .modes = stopper},
    };
    // Beside the plate the load turns it: another cause for the load mass.
    d.explainVariants = {{.row = 3, .mountings = {3}, .text = "NQAH06"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQAH::Declaration() {
    // The function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe; every NQAH form then shares this one definition for the life of the program.
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

// Declaration() runs before the engine base is built, so the base always receives the finished
// definition.
TFrmNQAH::TFrmNQAH(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
