/*
 * Declares the NQI series form and the frame shared by the NQ forms that calculate in the program.
 * InProgramFrameForm starts from FrameForm, clears the initial record texts, tightens the policy,
 * and adds the frame's load inputs, hidden lists and the pressure, speed and load-mass rows.
 * makeDefinition adds NQI's three models, swaps the mounting order, adds the overhang inputs,
 * plugs in the nq::nqi calculation, and inserts the length row. Declaration builds this definition
 * once, and every TFrmNQI constructor passes it to the engine.
 */
#include "series/nq/FrmNQI.h"

#include "core/units/CommonParameters.h"
#include "series/engine/FamilyPresets.h"
#include "series/nq/NQICalc.h"

namespace series {

SeriesDefinition InProgramFrameForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = FrameForm(code, record);
    d.init = {};   // the record starts with an empty model text and tail
    d.policy.readinessGuard = true;
    d.policy.resultDec = 2;
    d.policy.trimModelText = true;
    d.inputs = FrameLoadInputs();
    // Lists and captions of the layout that nothing here reads: they exist, hidden, for the history files.
    d.inputs.push_back({.label = "LBLKs", .control = "CBKs", .kind = InputKind::DropDownList, .printed = false,
                        .hidden = true});
    d.inputs.push_back({.label = "LBLInOut", .control = "CBInOut", .kind = InputKind::DropDownList,
                        .fixedItems = {"IN", "OUT"}, .printed = false, .hidden = true});
    d.inertComponents = {{"LBLMS1", InertKind::Label}, {"LBLMS2", InertKind::Label}};
    // One composite-load setup serves both mountings, since perMounting is false, and it does not
    // take negative values.
    d.compositeLoad = {.offsetY = 87, .allowMinus = false, .perMounting = false};

    // Row numbers 1, 2 and 4 are used here; 3 is left open for the member form to insert its own
    // row.
    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("Pmax"),
         .commonPara = units::common::Pressure, .schemeItem = 7},
        {.number = 2, .field = "V", .decimals = 2, .min = RecordLimit("Vmin"), .max = RecordLimit("Vmax"),
         .commonPara = units::common::Speed, .schemeItem = 8},
        {.number = 4, .field = "m", .decimals = 2, .max = RecordLimit("ma"), .commonPara = units::common::Mass,
         .schemeItem = 10},
    };
    return d;
}

} // namespace series

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = InProgramFrameForm("NQI", nq::nqi::Record);
    d.models = {{"NQI40"}, {"NQI63"}, {"NQI100"}};
    // The first button is the vertical mounting, numbered 2 like its picture; the horizontal
    // picture carries words and comes per language.
    d.mountings[0].code = 2;
    // The mounting codes are swapped against the button order: button 0 carries code 2 and button
    // 1 carries code 1.
    d.mountings[0].pictureNumber = 2;
    d.mountings[1].code = 1;
    d.mountings[1].pictureNumber = 1;
    d.mountings[1].languagePicture = true;
    // Unit tag 5 follows the frame's tags 1 to 4, and the value goes to record field L on gravity
    // axis 1.
    d.inputs.push_back({.label = "LBLL", .control = "CBL", .kind = InputKind::EditableCombo, .unitButton = "SBL",
                        .unitTag = 5, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L",
                        .record = RecordValue::UnitValue, .field = "L", .gravityAxis = 1});
    // The second offset of the frame's layout: no quantity of this series, so hidden and unread.
    d.inputs.push_back({.label = "LBLL2", .control = "CBL2", .kind = InputKind::EditableCombo, .unitButton = "SBL2",
                        .unitTag = 6, .exit = ExitCheck::ComboRange, .readEmpty = true, .printed = false,
                        .overlayOutlivesExit = true, .hidden = true});

    d.calculation = {.reset = nq::nqi::Reset, .calculate = nq::nqi::Calculate,
                     .debugFields = nq::nqi::DebugFields()};
    d.keptFields = nq::nqi::KeptFields();
    d.lookups = {{"D"}, {"D1"}, {"L1"}, {"I"}};

    // Inserting at index 2 places row 3 after rows 1 and 2 and before row 4, so the list reads 1,
    // 2, 3, 4.
    d.rows.insert(d.rows.begin() + 2,
                  {.number = 3, .field = "L", .decimals = 2, .max = RecordLimit("Lmax"),
                   .commonPara = units::common::Length, .schemeItem = 5});
    // Explanations by mounting: "NQI<n>_1" horizontal, "NQI<n>_2" vertical.
    static const char* const titles[] = {"NQI1", "NQI2", "NQI3", "NQI4"};
    static const char* const horizontal[] = {"NQI1_1", "NQI2_1", "NQI3_1", "NQI4_1"};
    static const char* const vertical[] = {"NQI1_2", "NQI2_2", "NQI3_2", "NQI4_2"};
    // Each row number selects its key as number − 1, so row 3 gets "NQI3" and "NQI3_1"; every row
    // number must lie in 1 to 4 to stay inside the arrays.
    for (ResultRowDef& row : d.rows) {
        row.explainTitle = titles[row.number - 1];
        row.explainText = horizontal[row.number - 1];
        // Mounting code 2 is the vertical button set above, so each row gets its vertical text as
        // a variant.
        d.explainVariants.push_back({.row = row.number, .mountings = {2}, .text = vertical[row.number - 1]});
    }
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQI::Declaration() {
    // A function-local static is built on the first call only, and every later call and form
    // shares it.
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQI::TFrmNQI(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
