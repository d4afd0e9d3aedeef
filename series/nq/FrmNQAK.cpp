#include "series/nq/FrmNQAK.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NQAK.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = CompactForm("NQAK", moment::nqak::Record, 2);
    // Sold as NQAK-Z: titles, files and model names say so; the catalogue and the library do without.
    d.title = {.panel = true, .from = "NQAK", .to = "NQAK-Z"};
    d.historyKey = QStringLiteral("NQAK-Z");
    d.printTitle = QStringLiteral("NQAK-Z Series");
    d.recordDropsSuffix = "-Z";
    d.policy.keyChars = 4;
    // Vertical (1) first; the horizontal picture carries words. The NQAY and NQAX forms show these too.
    d.mountings[1].languagePicture = true;

    d.inputs = FrameLoadInputs();
    d.input("CBM")->overlay = "M";
    // The cushion (1 rubber bumper, 2 air cushion, 3 shock absorber; bore 12 has no air cushion).
    InputDef cushion = CushionInput(3, true);
    cushion.label = "LBLKs";
    cushion.keepChoice = true;
    for (const InputDef& in : {cushion,
                               InputDef{.label = "LBLInOut", .control = "CBInOut", .kind = InputKind::DropDownList,
                                        .fixedItems = {"IN", "OUT"}, .record = RecordValue::ItemIndexPlusOne,
                                        .field = "Direction"},
                               InputDef{.label = "LblL1L2", .kind = InputKind::Heading}})
        d.inputs.push_back(in);
    for (const InputDef& in : PlateOffsetInputs())
        d.inputs.push_back(in);
    d.compositeLoad = {.offsetY = 87, .allowMinus = false};

    // The air cushion of bore 16 and 80/100 and the shock absorber of 20/25 take other strokes.
    d.strokeChoice = "CBKs";
    d.strokeChoiceItem = 1;
    d.models = {{.name = "NQAK12-Z", .listEntries = {0, 2}},
                {.name = "NQAK16-Z", .strokeVariant = 0, .strokeChoiceVariant = 1},
                {.name = "NQAK20-Z", .strokeVariant = 2, .strokeChoiceVariant = 3},
                {.name = "NQAK25-Z", .strokeVariant = 2, .strokeChoiceVariant = 3},
                {.name = "NQAK32-Z", .strokeVariant = 3}, {.name = "NQAK40-Z", .strokeVariant = 3},
                {.name = "NQAK50-Z", .strokeVariant = 3}, {.name = "NQAK63-Z", .strokeVariant = 3},
                {.name = "NQAK80-Z", .strokeVariant = 3, .strokeChoiceVariant = 4},
                {.name = "NQAK100-Z", .strokeVariant = 3, .strokeChoiceVariant = 4}};

    d.lookups = {{"Pmin", "ks"}, {"Vmax"}, {"mk", "ks", false, "st"}, {"Ea", "ks"}, {"BigD"}, {"Smalld"}, {"r"},
                 {"Wa", "st"}, {"A", "st"}, {"B", "st"}, {"C", "st"}, {"L0"}, {"Pitch"}};

    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"),
         .commonPara = units::common::Pressure, .schemeItem = 7, .explainTitle = "NQAK1", .explainText = "NQAK2",
         .rangeName = "EDTMax1"},
        {.number = 2, .field = "Speed", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("Vmax"),
         .commonPara = units::common::Speed, .schemeItem = 8, .explainTitle = "NQAK3", .explainText = "NQAK4",
         .rangeName = "EdTMax2", .unitMinName = "SBUnit2min"},
        {.number = 3, .field = "Energy", .decimals = 2, .max = RecordLimit("Ea"), .fixedUnit = "J",
         .explainTitle = "NQAK5", .explainText = "NQAK6", .hiddenMinName = "EdTMax3Min", .hiddenMaxName = "EdTMax3Max",
         .rangeName = "EDTmax3"},
        {.number = 4, .field = "m", .decimals = 2, .max = RecordLimit("MassMax"), .commonPara = units::common::Mass,
         .schemeItem = 10, .explainTitle = "NQAK7", .explainText = "NQAK8", .hiddenMinName = "EdTMax4Min",
         .hiddenMaxName = "EdTMax4Max", .rangeName = "EDTmax4"},
        {.number = 5, .field = "Moment", .decimals = 2, .max = RecordLimit("Wa"), .fixedUnit = "Nm",
         .explainTitle = "NQAK9", .explainText = "NQAK10", .hiddenMaxName = "EdTMax5Max", .rangeName = "EDTmax5",
         .unitMinName = "SBUnit5min", .unitMaxName = "SBUnit5max", .modes = {1}},
    };
    // Carried horizontally, the guide rods rather than the thrust limit the load; the explanation
    // follows the mounting shown, also after a history file brought one back.
    d.explainVariants = {{.row = 4, .mountings = {2}, .title = "NQAK07", .text = "NQAK08"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQAK::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQAK::TFrmNQAK(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
