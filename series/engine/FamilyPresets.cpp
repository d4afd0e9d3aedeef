/*
 * Builds the series definitions of whole form families by layering. Base fills what every form
 * shares from a code and a record description. Family builders such as KTForm, RVForm,
 * RVCarriageForm and LWForm replace or extend its inputs, result rows, look-ups and explanation
 * variants, and member builders refine those again. Message keys are made by joining a series code
 * with a number or suffix, and are kept in static deques so the const char* stored in a definition
 * keeps pointing at live text. SmallestAllowableLoad runs after the library call of the BHN forms
 * and writes the least allowable load back into the record.
 */
#include "series/engine/FamilyPresets.h"

#include "core/units/CommonParameters.h"
#include "moment/Physics.h"
#include "moment/records/BHN.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace series {

namespace {

// Message keys made from a series code ("RV4D7"): the definitions name them for the program's life.
const char* Key(const char* code, const char* suffix) {
    // A deque does not relocate its elements on push_back, so every pointer handed out earlier
    // keeps pointing into its own QByteArray; a vector could reallocate and leave those pointers
    // dangling.
    static std::deque<QByteArray> keys;
    keys.push_back(QByteArray(code) + suffix);
    return keys.back().constData();
}
// Key("RV4D7", 3) yields "RV4D73"; numbers are not zero-padded, so key 1 and a literal suffix "01"
// are different keys.
const char* Key(const char* code, int number) {
    return Key(code, QByteArray::number(number).constData());
}

// For code "KT" this gives form FrmKT, table KT, history key KT and print title "KT Series", with
// the series key taken from the description's key. The policy follows the layout, so a builder
// that changes the layout later must call PolicyOf again.
SeriesDefinition Base(const char* code, LayoutKind layout, const moment::RecordDescription& record) {
    SeriesDefinition d;
    d.code = QLatin1String(code);
    d.formName = QStringLiteral("Frm") + d.code;
    d.layout = layout;
    d.record = RecordLayout::Of(record);
    d.table = d.code;
    d.seriesKey = QLatin1String(record.key);
    d.historyKey = d.code;
    d.printTitle = d.code + QStringLiteral(" Series");
    d.policy = PolicyOf(layout);
    return d;
}

// The eleven rows of the RV forms: pressure (its minimum from `pressureMin`), mean speed, load mass,
// five moments, the load factor and the energy at each end; explanation keys <code>1 to <code>22.
// Pressure, mean speed and load mass change unit with the scheme; moments, the load factor and the
// energies are shown as the library returns them. With `noEnergyCode` an adjuster code that has no
// energy row of its own empties its end's row.
std::vector<ResultRowDef> RVRows(const char* code, const char* pressureMin, int noEnergyCode) {
    // Moment row n takes keys 2n-1 and 2n, so row 4 uses <code>7 and <code>8, and row 8 uses
    // <code>15 and <code>16.
    const auto moment = [code](int n, const char* field, const char* max) {
        return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = "Nm",
                            .explainTitle = Key(code, 2 * n - 1), .explainText = Key(code, 2 * n)};
    };
    // The energy rows follow the same key rule: row 10 uses <code>19 and <code>20, and row 11 uses
    // <code>21 and <code>22.
    const auto energy = [&](int n, const char* field, const char* max, const char* codeField) {
        ResultRowDef row{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = "J",
                         .explainTitle = Key(code, 2 * n - 1), .explainText = Key(code, 2 * n)};
        // With noEnergyCode 0 no condition is added and the row is always shown; RV4KForm and
        // RV4TForm pass 4, which hides row 10 while Code1 is 4 and row 11 while Code2 is 4.
        if (noEnergyCode)
            row.shownWhen = {{FieldIsNot(codeField, noEnergyCode)}};
        return row;
    };
    return {
        {.number = 1, .field = "P", .min = RecordLimit(pressureMin), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = Key(code, 1),
         .explainText = Key(code, 2)},
        {.number = 2, .field = "Va", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = Key(code, 3),
         .explainText = Key(code, 4), .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .field = "Mass", .max = RecordLimit("MassMax"), .fixedUnit = "kg",
         .commonPara = units::common::Mass, .schemeItem = 10, .explainTitle = Key(code, 5), .explainText = Key(code, 6)},
        moment(4, "Pitch", "PitchMax"),
        moment(5, "Roll", "RollMax"),
        moment(6, "Yaw", "YawMax"),
        moment(7, "DynamicPitch", "DynamicPitchMax"),
        moment(8, "DynamicYaw", "DynamicYawMax"),
        {.number = 9, .field = "LoadFactor", .max = RecordLimit("LoadFactorMax"), .fixedUnit = "--",
         .explainTitle = Key(code, 17), .explainText = Key(code, 18)},
        energy(10, "Energy1", "Ea1", "Code1"),
        energy(11, "Energy2", "Ea2", "Code2"),
    };
}

// The RV skeleton's lists, adjusters and mounting captions; the member's stroke list.
SeriesDefinition RVCarriageForm(const char* code, const moment::RecordDescription& record, int adjusterNames,
                                bool perModel, std::vector<const char*> strokes) {
    // The load input's field becomes Mass so that it writes the field that row 3 of RVRows reads,
    // rather than the m of KTForm.
    SeriesDefinition d = RVForm(code, record);
    d.input("CBst")->fixedItems = std::move(strokes);
    d.input("cbAVGV")->fixedItems = {"100", "300", "500", "1000"};
    d.input("CBLoad")->field = "Mass";
    // The heading and the two adjusters are inserted at LblLxyz; insertInputs looks that label up
    // among the inputs KTForm already placed.
    d.insertInputs("LblLxyz", RVAdjusters(adjusterNames, perModel));
    // Vertically the left and right ends become the lower and upper ends.
    d.mountingTexts = {{"LblSt1", true}, {"LblSt2", true}, {"LblName10"}, {"LblName11"}};
    return d;
}

} // namespace

// Shared by RV4KForm, RVCushionForm and RV5Form when it is not asked for short strokes.
const std::vector<const char*> RVLongStrokes = {"100", "200", "300", "400", "500", "600", "700", "800",
                                               "900", "1000", "1200", "1400", "1600", "1800", "2000"};

// A model combo form with four mountings. Its four inputs are pressure, stroke, mean speed and
// load, on unit tags 1 to 4, and each writes its value into the named record field. The overhang
// inputs, which accept a minus sign, follow them.
SeriesDefinition KTForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = Base(code, LayoutKind::ModelCombo, record);
    d.init.modelTemplate = QByteArray(code);
    d.mountings = FourMountings();
    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "P", .selectAfterUnitCycle = true},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .filter = KeyFilter::Combo, .record = RecordValue::UnitValue, .field = "st",
         .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "Va", .selectAfterUnitCycle = true},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
    };
    // This must come after d.inputs is assigned, because input() searches the current inputs by
    // control name.
    d.input("cbAVGV")->fixedItems = {"50", "100", "200", "300", "400", "500"};
    for (const InputDef& in : OverhangInputs(KeyFilter::ComboMinus))
        d.inputs.push_back(in);
    // allowMinus matches the ComboMinus filter of the overhangs; RVForm and FourOrientationForm
    // set it back to false.
    d.compositeLoad = {.offsetY = 100, .allowMinus = true};
    return d;
}

// The record receives the entry's index plus one, so the first cushion option writes 1 into ks.
InputDef CushionInput(int options, bool perModel) {
    return {.label = "LblKs", .control = "CBKs", .kind = InputKind::DropDownList, .languageItems = options,
            .perModelItems = perModel, .record = RecordValue::EntryIndexPlusOne, .field = "ks"};
}

// Two language items; choosing the second writes 2 into Wk.
InputDef WorkPositionInput() {
    return {.label = "LblWk", .control = "CBWk", .kind = InputKind::DropDownList, .languageItems = 2,
            .record = RecordValue::ItemIndexPlusOne, .field = "Wk"};
}

void ThreeDecimalLimits(SeriesDefinition& d) {
    d.policy.zeroText = "0.00";
    d.policy.rangeDecimals = 3;
}

// Unlike the other rows, both pressure limits here are constants, not record fields.
ResultRowDef PressureRow(const char* title, const char* text, double min, double max) {
    return {.number = 0, .field = "P", .min = ConstLimit(min), .max = ConstLimit(max),
            .commonPara = units::common::Pressure, .schemeItem = 8, .explainTitle = title, .explainText = text,
            .rangeDecimals = -1};
}

ResultRowDef SpeedRow(const char* minField, const char* maxField, const char* title, const char* text) {
    return {.number = 1, .field = "Va", .min = RecordLimit(minField), .max = RecordLimit(maxField),
            .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 9, .explainTitle = title,
            .explainText = text};
}

ResultRowDef MassRow(int number, const char* maxField, int schemeItem, const char* title, const char* text) {
    return {.number = number, .field = "m", .max = RecordLimit(maxField), .fixedUnit = "kg",
            .commonPara = units::common::Mass, .schemeItem = schemeItem, .explainTitle = title, .explainText = text};
}

ResultRowDef FixedUnitRow(int number, const char* field, const char* maxField, const char* unit, const char* title,
                          const char* text) {
    return {.number = number, .field = field, .max = RecordLimit(maxField), .fixedUnit = unit,
            .explainTitle = title, .explainText = text};
}

// Row i uses keys[2i] and keys[2i+1], so keys needs at least ten entries or at() throws
// std::out_of_range. With first 3 the rows are numbered 3 to 7: pitch, yaw, roll, then dynamic
// pitch and dynamic yaw.
std::vector<ResultRowDef> AxisMomentRows(int first, const std::vector<const char*>& keys) {
    static const char* const fields[5][2] = {{"StaticPitch", "StaticPitchMax"},
                                             {"StaticYaw", "StaticYawMax"},
                                             {"StaticRoll", "StaticRollMax"},
                                             {"DynamicPitch", "DynamicPitchMax"},
                                             {"DynamicYaw", "DynamicYawMax"}};
    std::vector<ResultRowDef> rows;
    for (std::size_t i = 0; i < 5; ++i)
        rows.push_back(FixedUnitRow(first + int(i), fields[i][0], fields[i][1], "Nm", keys.at(2 * i),
                                    keys.at(2 * i + 1)));
    return rows;
}

namespace {
// Keys made from a series code live as long as the definitions that point at them.
const char* Key(const char* code, const std::string& suffix) {
    // Same scheme as the QByteArray keys above: a deque keeps each std::string in place, so
    // c_str() stays valid even for short strings stored inline.
    static std::deque<std::string> keys;
    return keys.emplace_back(code + suffix).c_str();
}
} // namespace

// Row 0 is pressure with keys <code>01 and <code>02, row 1 is speed (keys 1 and 2), row 2 is mass
// (3 and 4), rows 3 to 7 are moments (5 to 14), and row 8 is the load factor (15 and 16). The
// pressure keys are zero-padded literals, so they do not collide with key(1) and key(2).
std::vector<ResultRowDef> RowsWithoutEnergy(const char* code, const char* speedMax, double pMin, double pMax) {
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    ResultRowDef mass = MassRow(2, "MassMax", 10, key(3), key(4));
    mass.hiddenMinName = "EdtMax2Min";
    mass.hiddenMaxName = "EdtMax2Max";
    std::vector<ResultRowDef> rows = {PressureRow(Key(code, "01"), Key(code, "02"), pMin, pMax),
                                      SpeedRow("SpeedMin", speedMax, key(1), key(2)), mass};
    std::vector<const char*> momentKeys;
    // Ten keys, 5 through 14, are the five moment rows' title and text pairs in order.
    for (int n = 5; n <= 14; ++n)
        momentKeys.push_back(key(n));
    for (const ResultRowDef& r : AxisMomentRows(3, momentKeys))
        rows.push_back(r);
    rows.push_back(FixedUnitRow(8, "LoadFactor", "LoadFactorMax", "--", key(15), key(16)));
    return rows;
}

SeriesDefinition RVForm(const char* code, const moment::RecordDescription& record) {
    // KTForm's inputs, mountings and speed list carry over. The layout, policy, init and history
    // key are then overwritten.
    SeriesDefinition d = KTForm(code, record);
    d.layout = LayoutKind::RVSkeleton;
    // PolicyOf reads the new layout, so this has to follow the line above; the policy copied from
    // KTForm belongs to ModelCombo.
    d.policy = PolicyOf(d.layout);
    // A default RecordInit, so the KT model template set by KTForm is not written into ModelText
    // here.
    d.init = {};
    d.historyKey.clear();
    d.input("CBst")->strokeList = false;
    d.compositeLoad = {.offsetY = 88, .allowMinus = false};
    d.inertComponents = {{"Label24", InertKind::Label},
                         {"SpeedButtonEx10", InertKind::UnitButton},
                         {"RichEdit10", InertKind::RichEdit},
                         {"RichEdit11", InertKind::RichEdit},
                         {"RichEdit12", InertKind::RichEdit}};
    // The overhang inputs, which carry a gravity axis, go from KTForm's ComboMinus back to Combo,
    // matching allowMinus false above.
    for (InputDef& in : d.inputs)
        if (in.gravityAxis != 0)
            in.filter = KeyFilter::Combo;
    return d;
}

std::vector<InputDef> RVAdjusters(int names, bool perModel) {
    // Each adjuster lists `names` language entries and writes the chosen entry's index plus one
    // into Code1 or Code2; keepChoice is set on both.
    const auto adjuster = [&](const char* label, const char* control, const char* field) {
        return InputDef{.label = label, .control = control, .kind = InputKind::DropDownList, .languageItems = names,
                        .perModelItems = perModel, .record = RecordValue::EntryIndexPlusOne, .field = field,
                        .languageList = "cbst12", .keepChoice = true};
    };
    return {{.label = "Lblst12", .kind = InputKind::Heading}, adjuster("LblSt1", "CBSt1", "Code1"),
            adjuster("LblSt2", "CBSt2", "Code2")};
}

SeriesDefinition RV4KForm(const char* code, const moment::RecordDescription& record) {
    // The adjuster without an energy row of its own (the user's external stopper), and the air cushion.
    constexpr int kNoEnergyCode = 4;
    constexpr int kAirCushionCode = 1;
    constexpr int kVertical = 4;

    // Four adjuster names, listed per model, and the long strokes.
    SeriesDefinition d = RVCarriageForm(code, record, 4, true, RVLongStrokes);
    // The smallest size has no heavy shock absorber (adjuster name 2); nor has the W variant in any size.
    d.variants = {{Key(code, "W"), {0, 1, 3}}};

    // Every constant before the call, the lowest pressure included, by the model name the form sends.
    d.lookups = {
        {"Delta1", "Code1"}, {"Delta2", "Code2"}, {"D"}, {"Vamax1", "Code1"}, {"Vamax2", "Code2"},
        {"mmax", "MS"}, {"M1max"}, {"M2max"}, {"M3max"}, {"Ea1", "Code1"}, {"Ea2", "Code2"},
        {"s1", "Code1"}, {"s2", "Code2"}, {"A1"}, {"m0"}, {"Pmin"},
    };

    // Row 1's minimum is the looked-up Pmin, and energy rows hide for an end whose code is 4.
    d.rows = RVRows(code, "Pmin", kNoEnergyCode);
    // The air cushion limits the speed range on its own terms; an external stopper at either end
    // adds what it must meet; vertically the energies are those of the lower and upper ends.
    d.explainVariants = {
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kAirCushionCode, .text = Key(code, 40)},
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kNoEnergyCode, .addText = Key(code, "4Add")},
        {.row = 10, .mountings = {kVertical}, .title = Key(code, 23), .text = Key(code, 24)},
        {.row = 11, .mountings = {kVertical}, .title = Key(code, 25), .text = Key(code, 26)},
    };
    return d;
}

std::vector<ConstantLookup> RVLookups(const moment::RecordDescription& record) {
    // The adjuster's own constants follow its end's code, the load rating the mounting.
    const auto qualifier = [](const char* column) -> const char* {
        for (const char* c : {"Delta1", "Vamax1", "Ea1", "s1"})
            if (std::strcmp(column, c) == 0)
                return "Code1";
        for (const char* c : {"Delta2", "Vamax2", "Ea2", "s2"})
            if (std::strcmp(column, c) == 0)
                return "Code2";
        return std::strcmp(column, "mmax") == 0 ? "MS" : nullptr;
    };
    std::vector<ConstantLookup> lookups;
    // Look-ups follow the order of the description, and only fields whose role is Constant become
    // look-ups.
    for (const moment::Field& f : record)
        if (f.role == moment::FieldRole::Constant)
            lookups.push_back({f.Column(), qualifier(f.Column())});
    return lookups;
}

SeriesDefinition RVLimitsForm(const char* code, const moment::RecordDescription& record, int adjusterNames,
                              std::vector<const char*> strokes, bool airCushionText) {
    constexpr int kAirCushionCode = 1;
    constexpr int kVertical = 4;
    // The per-model adjuster lists are always used here; only the number of names and the strokes
    // vary.
    SeriesDefinition d = RVCarriageForm(code, record, adjusterNames, true, std::move(strokes));
    // Every constant before the call; the library hands the lowest pressure back as row 1's minimum.
    d.lookups = RVLookups(record);
    // Passing 0 adds no shownWhen condition, so both energy rows are always shown in these
    // members.
    d.rows = RVRows(code, "PressureMin", 0);
    // When the air cushion text is wanted it is added first, ahead of the two vertical-mounting
    // variants.
    if (airCushionText)
        d.explainVariants.push_back(
            {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kAirCushionCode, .text = Key(code, 40)});
    d.explainVariants.push_back({.row = 10, .mountings = {kVertical}, .title = Key(code, 23), .text = Key(code, 24)});
    d.explainVariants.push_back({.row = 11, .mountings = {kVertical}, .title = Key(code, 25), .text = Key(code, 26)});
    return d;
}

SeriesDefinition RV5Form(const char* code, const moment::RecordDescription& record, bool shortStrokes) {
    // Three adjuster names; shortStrokes chooses a 50 to 600 list in steps of 50 instead of
    // RVLongStrokes.
    SeriesDefinition d = RVLimitsForm(code, record, 3,
                                      shortStrokes ? std::vector<const char*>{"50", "100", "150", "200", "250", "300",
                                                                              "350", "400", "450", "500", "550", "600"}
                                                   : RVLongStrokes,
                                      true);
    // In the mean-speed band 1000/7 to 5000/7 mm/s (a stroke-end speed of 200 to 1000 mm/s) the air
    // cushion works only when its needle is set for the load: said even when the speed is in range.
    d.rows[1].hint = {.field = "Va", .min = 1000.0 / 7, .max = 5000.0 / 7, .anyFieldIs = {"Code1", "Code2"},
                      .code = 1, .title = Key(code, 3), .text = "RVPISTON"};
    return d;
}

SeriesDefinition RV4TForm(const char* code, const char* keyCode, const moment::RecordDescription& record,
                          std::vector<const char*> strokes) {
    constexpr int kNoEnergyCode = 4;
    constexpr int kAirCushionCode = 1;
    constexpr int kVertical = 4;
    // Five adjuster names.
    SeriesDefinition d = RVCarriageForm(code, record, 5, true, std::move(strokes));
    // Name 0, the elastic bumper of the smallest size, stops the carriage as the air cushion's code 1
    // does elsewhere; the other names are their codes.
    for (const char* adjuster : {"CBSt1", "CBSt2"})
        d.input(adjuster)->entryCodes = {1, 1, 2, 3, 4};
    // keyCode, rather than code, names the picture and every message key, so members with
    // different codes can share one set of texts.
    d.pictureCode = QLatin1String(keyCode);
    d.lookups = RVLookups(record);
    d.rows = RVRows(keyCode, "Pmin", kNoEnergyCode);
    // The smallest size (model 0) has a bumper where the others have the air cushion: its speed
    // row keeps the general text.
    d.explainVariants = {
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kAirCushionCode, .text = Key(keyCode, 40),
         .exceptModels = {0}},
        {.row = 2, .anyFieldIs = {"Code1", "Code2"}, .code = kNoEnergyCode, .addText = Key(keyCode, "4Add")},
        {.row = 10, .mountings = {kVertical}, .title = Key(keyCode, 23), .text = Key(keyCode, 24)},
        {.row = 11, .mountings = {kVertical}, .title = Key(keyCode, 25), .text = Key(keyCode, 26)},
    };
    return d;
}

// Builds on RVForm but replaces every input, row and mounting. Modes 1 and 2 carry the load and
// mode 3 is the stopper; each input and row is tied to one group.
SeriesDefinition TransferForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = RVForm(code, record);
    d.inertComponents.clear();
    d.mountings = LWMountings(3);
    // Index 1 is the second of the three mountings.
    d.mountings[1].languagePicture = true;   // the horizontal picture carries words
    const std::vector<int> carried = {1, 2};
    const std::vector<int> stopper = {3};
    // Length inputs read an empty box, offer 10, 20 and 30, show an overlay named after their
    // field, and carry a gravity axis (0 for L).
    const auto length = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           const std::vector<int>& modes, int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .readEmpty = true,
                        .fixedItems = {"10", "20", "30"}, .overlay = field, .record = RecordValue::UnitValue,
                        .field = field, .selectAfterUnitCycle = true, .modes = modes, .gravityAxis = axis};
    };
    // Pressure, stroke and speed have no key filter here, unlike their KTForm counterparts.
    d.inputs = {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = "SBpress",
         .unitTag = 1, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P",
         .selectAfterUnitCycle = true, .modes = carried},
        {.label = "LblSt", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st", .selectAfterUnitCycle = true},
        {.label = "LblAvgv", .control = "cbAVGV", .kind = InputKind::EditableCombo, .unitButton = "SBAvgv",
         .unitTag = 3, .exit = ExitCheck::ComboRange, .fixedItems = {"100", "150", "200", "250"},
         .record = RecordValue::UnitValue, .field = "Va", .selectAfterUnitCycle = true, .modes = carried},
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true, .modes = carried},
        {.label = "LblInOut", .control = "CBInOut", .kind = InputKind::DropDownList, .fixedItems = {"IN", "OUT"},
         .record = RecordValue::ItemIndexPlusOne, .field = "Direction", .modes = carried},
        {.label = "LblL1L2", .kind = InputKind::Heading, .modes = carried},
        length("LblL1", "CBL1", "SBL1", 5, "L1", carried, 1),
        length("LblL2", "CBL2", "SBL2", 6, "L2", carried, 2),
        {.label = "LblMh", .control = "CBMh", .kind = InputKind::EditableCombo, .unitButton = "SBMh", .unitTag = 7,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "m", .record = RecordValue::UnitValue,
         .field = "Mh", .modes = stopper},
        // Each unit button acts on its own field: this one re-selects the transfer speed's entry.
        {.label = "LblVh", .control = "CBVh", .kind = InputKind::EditableCombo, .unitButton = "SBVh", .unitTag = 8,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "v", .record = RecordValue::UnitValue,
         .field = "Vh", .selectAfterUnitCycle = true, .modes = stopper},
        length("LblL", "CBL", "SBL", 9, "L", stopper, 0),
    };
    // key(n) is <code>n without zero padding, so row 4's text key(8) is <code>8, while the
    // mounting variant below uses <code>08, a different key.
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    // Rows 1 to 4 belong to the carried modes, row 5 to mode 1 only, and rows 6 and 7 to the
    // stopper mode. Keys run in pairs from 1 to 14.
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = units::common::Pressure, .schemeItem = 10, .explainTitle = key(1),
         .explainText = key(2), .modes = carried},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = units::common::Speed, .schemeItem = 11, .explainTitle = key(3),
         .explainText = key(4), .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max", .modes = carried},
        {.number = 3, .field = "Energy", .max = RecordLimit("Ea"), .fixedUnit = "J", .explainTitle = key(5),
         .explainText = key(6), .modes = carried},
        {.number = 4, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = units::common::Mass,
         .schemeItem = 13, .explainTitle = key(7), .explainText = key(8), .modes = carried},
        {.number = 5, .field = "Moment", .max = RecordLimit("Wa"), .fixedUnit = "Nm", .explainTitle = key(9),
         .explainText = key(10), .modes = {1}},
        // The transfer speed in the unit of parameter 931 (m/min unless the scheme says otherwise).
        {.number = 6, .field = "Vh", .max = RecordLimit("TransferSpeedMax"), .fixedUnit = "m/min",
         .commonPara = units::common::SpeedPerMinute, .schemeItem = 15, .explainTitle = key(11),
         .explainText = key(12), .modes = stopper},
        {.number = 7, .field = "Mh", .max = RecordLimit("TransferMassMax"), .fixedUnit = "kg",
         .commonPara = units::common::Mass, .schemeItem = 16, .explainTitle = key(13), .explainText = key(14),
         .modes = stopper},
    };
    // Beside the vertical mounting the load mass is limited by the guide rods, not by the thrust.
    d.explainVariants = {{.row = 4, .mountings = {2, 3}, .text = Key(code, "08")}};
    // Overrides the 88 that RVForm set.
    d.compositeLoad = {.offsetY = 87, .allowMinus = false};
    return d;
}

SeriesDefinition RVCushionForm(const char* code, const moment::RecordDescription& record, int cushionNames,
                               int endStopCode, int collisionRow) {
    // Cushion names are one list for all models (perModel false), unlike the other carriage
    // members.
    SeriesDefinition d = RVCarriageForm(code, record, cushionNames, false, RVLongStrokes);
    d.input("cbAVGV")->fixedItems = {"100", "300", "500"};
    // The deceleration the machine's end stop gives, in G: an input like any other (unit Tag 5), so the
    // overhangs move on to Tags 6 to 8 and the result rows' scheme items to 9 to 11.
    d.insertInputs("Lblst12",
                   {{.label = "LblCollisionSpeed", .control = "CBCollisionSpeed", .kind = InputKind::EditableCombo,
                     .unitButton = "SBCollisionSpeed", .unitTag = 5, .filter = KeyFilter::Combo,
                     .exit = ExitCheck::ComboRange, .fixedItems = {"5", "10", "20", "30", "40", "50"},
                     .record = RecordValue::UnitValue, .field = "Deceleration", .selectAfterUnitCycle = true}});
    // Each overhang moves up one tag to make room for the deceleration input on tag 5; this relies
    // on those controls already being present from KTForm.
    for (const char* overhang : {"CBLx", "CBLy", "CBLz"})
        ++d.input(overhang)->unitTag;
    d.lookups = RVLookups(record);
    // RVRows gives eleven rows. Resizing to nine drops the two energy rows, leaving rows 1 to 9
    // for a member to extend.
    d.rows = RVRows(code, "PressureMin", 0);
    d.rows.resize(9);
    // Only pressure, speed and mass have scheme items, so their items move from 8, 9 and 10 to 9,
    // 10 and 11.
    for (int i = 0; i < 3; ++i)
        ++d.rows[i].schemeItem;
    // Judged while an end has an end stop; the member adds its energy rows before it.
    d.rows.push_back({.number = collisionRow, .field = "Deceleration", .max = RecordLimit("DecelerationMax"),
                      .fixedUnit = "G", .explainTitle = Key(code, 2 * collisionRow - 1),
                      .explainText = Key(code, 2 * collisionRow),
                      .shownWhen = {{{"Code1", double(endStopCode)}}, {{"Code2", double(endStopCode)}}}});
    // Only the two adjuster captions remain in the list.
    d.mountingTexts = {{"LblSt1", true}, {"LblSt2", true}};
    return d;
}

std::vector<InputDef> PressureAndSpeed(KeyFilter filter) {
    return {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .filter = filter, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P"},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 2,
         .filter = filter, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va"},
    };
}

// Stroke, on tag 2, is a plain stroke list with no exit range check; leaving the load input hides
// the overlays.
std::vector<InputDef> FrameLoadInputs() {
    return {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "P"},
        {.label = "LBLLL", .control = "CBLL", .kind = InputKind::DropDownList, .unitButton = "SBLL", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st"},
        {.label = "LBVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va"},
        {.label = "LBLM", .control = "CBM", .kind = InputKind::RichEdit, .unitButton = "SBM", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true, .exitHidesOverlays = true},
    };
}

// Both offsets read an empty box and carry gravity axes 1 and 2, on unit tags 5 and 6.
std::vector<InputDef> PlateOffsetInputs() {
    const auto offset = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                           int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = field,
                        .record = RecordValue::UnitValue, .field = field, .gravityAxis = axis};
    };
    return {offset("LBLL1", "CBL1", "SBL1", 5, "L1", 1), offset("LBLL2", "CBL2", "SBL2", 6, "L2", 2)};
}

// Tags start at 3, after pressure and speed. The lateral force F belongs to modes 1 and 2, while
// the weight W and the distance E belong only to mode 3.
std::vector<InputDef> GuidedLoadInputs(KeyFilter filter) {
    const std::vector<int> lateralLoad = {1, 2};
    const std::vector<int> vertical = {3};
    return {
        {.label = "LBLst", .control = "CBSt", .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 3,
         .strokeList = true, .filter = filter, .record = RecordValue::UnitValue, .field = "St"},
        {.label = "LBLFH", .control = "CBFH", .kind = InputKind::EditableCombo, .unitButton = "SBFH", .unitTag = 4,
         .filter = filter, .exit = ExitCheck::ComboRange, .overlay = "F", .record = RecordValue::UnitValue,
         .field = "F", .modes = lateralLoad},
        {.label = "LBLWH", .control = "CBWH", .kind = InputKind::RichEdit, .unitButton = "SBWH", .unitTag = 5,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .overlay = "W", .record = RecordValue::UnitValue,
         .field = "W", .gravityButton = true, .modes = vertical},
        {.label = "LBLL1e", .control = "CBL1E", .kind = InputKind::EditableCombo, .unitButton = "SBL1E",
         .unitTag = 6, .filter = filter, .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L",
         .record = RecordValue::UnitValue, .field = "E", .modes = vertical, .gravityAxis = 1, .gravityCaption = "l"},
    };
}

ValueLineDef GuidedDeflectionLine(int schemeItem) {
    return {.panel = "Panel25", .label = "LBLY0", .value = "EDTY0", .unitButton = "SBY0", .field = "Deflection",
            .decimals = 2, .commonPara = units::common::Length, .schemeItem = schemeItem, .modes = {1, 2}};
}

// Only the offset of the composite load is changed; allowMinus keeps its default.
SeriesDefinition CompactForm(const char* code, const moment::RecordDescription& record, int mountings) {
    SeriesDefinition d = Base(code, LayoutKind::Compact, record);
    d.mountings = NumberedMountings(mountings);
    d.inputs = PressureAndSpeed();
    d.compositeLoad.offsetY = 88;
    return d;
}

// The model code fills both ModelText and TailText when the record is initialised.
SeriesDefinition FrameForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = Base(code, LayoutKind::ModelList, record);
    d.init.modelTemplate = QByteArray(code);
    d.init.tailText = QByteArray(code);
    d.mountings = NumberedMountings(2);
    return d;
}

// The zero text has three decimals, like the limits and values.
SeriesDefinition LWForm(const char* code, const moment::RecordDescription& record, int mountings) {
    SeriesDefinition d = Base(code, LayoutKind::ModelCombo, record);
    d.policy.titlePanel = true;
    d.policy.variantNames = true;
    // Limits with three decimals, like the values.
    d.policy.rangeDecimals = 3;
    d.policy.zeroText = "0.000";
    d.mountings = LWMountings(mountings);
    return d;
}

// Mountings are numbered 1 to count and capped at eight, the size of the name tables; a count of
// zero or less yields none.
std::vector<MountingDef> LWMountings(int count) {
    static const char* const radios[] = {"RBMs1", "RBMs2", "RBMs3", "RBMs4", "RBMs5", "RBMs6", "RBMs7", "RBMs8"};
    static const char* const pictures[] = {"ImgFirst", "ImgSecond", "ImgThird",   "ImgFourth",
                                           "ImgFifth", "ImgSixth",  "ImgSeventh", "ImgEighth"};
    static const char* const overlays[] = {"ImgFirst_1", "ImgSecond_1", "ImgThird_1",   "ImgFourth_1",
                                           "ImgFifth_1", "ImgSixth_1",  "ImgSeventh_1", "ImgEighth_1"};
    std::vector<MountingDef> out;
    for (int i = 0; i < count && i < 8; ++i)
        out.push_back({radios[i], pictures[i], overlays[i], i + 1});
    return out;
}

// The stroke control's name is a parameter, so members that name it CBst and those that name it
// CBSt share this list.
std::vector<InputDef> LWPressureStrokeSpeed(const char* pressureButton, const char* strokeList) {
    return {
        {.label = "LBLPress", .control = "CBPress", .kind = InputKind::EditableCombo, .unitButton = pressureButton,
         .unitTag = 1, .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "P", .selectAfterUnitCycle = true},
        // The strokes a unit offers differ by mounting: a mounting click starts again at the first.
        {.label = "LblSt", .control = strokeList, .kind = InputKind::DropDownList, .unitButton = "SBSt", .unitTag = 2,
         .strokeList = true, .record = RecordValue::UnitValue, .field = "st", .selectAfterUnitCycle = true,
         .resetsOnMounting = true},
        {.label = "LblVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "Va",
         .selectAfterUnitCycle = true},
    };
}

// entriesByMounting gives, for each mounting, the entries offered; the chosen entry's index plus
// one is written into `field`.
InputDef MountingOption(const char* field, std::vector<std::vector<int>> entriesByMounting) {
    return {.label = "Lblmsm", .control = "CBmsm", .kind = InputKind::DropDownList, .languageItems = 3,
            .record = RecordValue::EntryIndexPlusOne, .field = field, .mountingEntries = std::move(entriesByMounting)};
}

SeriesDefinition LWSlideUnitForm(const char* code, const moment::RecordDescription& record,
                                 std::vector<std::vector<int>> stopEntries) {
    // Six mountings; the inputs that LWForm left empty are filled below.
    SeriesDefinition d = LWForm(code, record, 6);
    d.inputs = LWPressureStrokeSpeed("SBPress", "CBSt");
    d.inputs.insert(d.inputs.end(), {
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
        MountingOption("msm", std::move(stopEntries)),
        {.label = "LblTheta", .control = "CBTheta", .unitButton = "SBTheta", .unitTag = 5, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "D", .record = RecordValue::UnitValue, .field = "theta",
         .selectAfterUnitCycle = true, .overlayPerMounting = {nullptr, nullptr, nullptr, nullptr, "D", "D"},
         .lockedText = {"0", "0", "0", "90", nullptr, nullptr}},
    });
    // Each input is taken by value so it can be changed before it is appended: the heading is
    // renamed to Lblxyz and every other overhang moves up one tag.
    for (InputDef in : OverhangInputs(KeyFilter::Combo)) {
        if (in.kind == InputKind::Heading)
            in.label = "Lblxyz";
        else
            ++in.unitTag;   // Tags 6 to 8: the angle takes 5
        d.inputs.push_back(in);
    }

    using namespace units::common;
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    // The energy row below is shown only while msm holds 2, which is the second entry of the
    // option.
    constexpr double unitsStop = 2;   // msm: the stop whose energy the unit's rating covers
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 9, .explainTitle = key(1), .explainText = key(2)},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 10, .explainTitle = key(3), .explainText = key(4),
         .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 11, .explainTitle = key(5), .explainText = key(6)},
    };
    // Keys 7 to 16 give the moment rows 4 to 8, after which come the load factor (17 and 18) and
    // the energy (19 and 20).
    std::vector<const char*> momentKeys;
    for (int n = 7; n <= 16; ++n)
        momentKeys.push_back(key(n));
    for (const ResultRowDef& r : AxisMomentRows(4, momentKeys))
        d.rows.push_back(r);
    d.rows.push_back(FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", key(17), key(18)));
    d.rows.push_back({.number = 10, .field = "Energy", .max = RecordLimit("Emax"), .fixedUnit = "J",
                      .commonPara = Energy, .schemeItem = 18, .explainTitle = key(19), .explainText = key(20),
                      .shownWhen = {{{"msm", unitsStop}}}});
    return d;
}

std::vector<InputDef> LWPusherInputs(const char* attachmentOverlay, const char* inclineOverlay) {
    // Unit tags run from 1 to 8: pressure, stroke and speed first, then m, mb, mu, L0 and theta.
    std::vector<InputDef> inputs = LWPressureStrokeSpeed("SBpress", "CBst");
    // Horizontal, vertical (the weight along the rod: no reach, 90 degrees) and on an incline.
    inputs.insert(inputs.end(), {
        {.label = "Lblm", .control = "CBm", .unitButton = "SBm", .unitTag = 4, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "W", .record = RecordValue::UnitValue, .field = "m",
         .selectAfterUnitCycle = true},
        {.label = "Lblmb", .control = "CBmb", .unitButton = "SBmb", .unitTag = 5, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = attachmentOverlay, .record = RecordValue::UnitValue,
         .field = "mb", .selectAfterUnitCycle = true},
        {.label = "Lblmu", .control = "CBmu", .unitButton = "sbmu", .unitTag = 6, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "mu", .unitHidden = true},
        {.label = "LblL01", .control = "CBL0", .unitButton = "SBL0", .unitTag = 7, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L0", .record = RecordValue::UnitValue,
         .field = "L0", .selectAfterUnitCycle = true, .overlayPerMounting = {"L0", nullptr, "L0"},
         .lockedText = {nullptr, "0", nullptr}},
        MountingOption("msm", {{}, {0, 2}, {}}),
        {.label = "Lbltheta", .control = "CBtheta", .unitButton = "SBtheta", .unitTag = 8, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = inclineOverlay, .record = RecordValue::UnitValue,
         .field = "theta", .selectAfterUnitCycle = true, .overlayPerMounting = {nullptr, nullptr, inclineOverlay},
         .lockedText = {"0", "90", nullptr}},
    });
    return inputs;
}

SeriesDefinition FourOrientationForm(const char* code, const moment::RecordDescription& record) {
    // The policy copied from KTForm is kept, and only the title panel and the decimals change.
    SeriesDefinition d = KTForm(code, record);
    d.policy.titlePanel = true;
    ThreeDecimalLimits(d);
    // The speed list is the parameter's popular values; the overhangs are distances.
    d.input("cbAVGV")->fixedItems.clear();
    // As in RVForm, the overhangs move from ComboMinus to Combo, so no minus sign can be typed,
    // which matches allowMinus false.
    for (InputDef& in : d.inputs)
        if (in.gravityAxis != 0)
            in.filter = KeyFilter::Combo;
    d.compositeLoad.allowMinus = false;
    return d;
}

SeriesDefinition ReachSlideTableForm(const char* code, const moment::RecordDescription& record) {
    SeriesDefinition d = FourOrientationForm(code, record);
    // The mounting-type input writes 1 or 2 into MStype, which qualifies the C look-up below.
    d.insertInputs("LblLxyz", {{.label = "LblMStype", .control = "CBMStype", .kind = InputKind::DropDownList,
                                .languageItems = 2, .record = RecordValue::ItemIndexPlusOne, .field = "MStype"}});
    // L2 is looked up by the stroke and C by MStype; the other constants are looked up by model
    // name alone.
    d.lookups = {{"Pmin"}, {"mvmax"}, {"mmax"}, {"L1"}, {"L2", "st"}, {"M2max"}, {"Ea"}, {"C", "MStype"},
                 {"CurveNumber"}};
    using namespace units::common;
    ResultRowDef mass = MassRow(3, "MassMax", 10, Key(code, 5), Key(code, 6));
    mass.hiddenMinName = "EdtMax3Min";
    mass.hiddenMaxName = "EdtMax3Max";
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"), .fixedUnit = "MPa",
         .commonPara = Pressure, .schemeItem = 8, .explainTitle = Key(code, 1), .explainText = Key(code, 2)},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 9, .explainTitle = Key(code, 3),
         .explainText = Key(code, 4)},
        mass,
        FixedUnitRow(4, "Pitch", "PitchMax", "Nm", Key(code, 7), Key(code, 8)),
        FixedUnitRow(5, "Roll", "M2max", "Nm", Key(code, 9), Key(code, 10)),
        FixedUnitRow(6, "Yaw", "YawMax", "Nm", Key(code, 11), Key(code, 12)),
        FixedUnitRow(7, "Energy", "Ea", "J", Key(code, 13), Key(code, 14)),
    };
    return d;
}

std::vector<InputDef> FrameConditions() {
    return {
        {.label = "LBLP", .control = "CBP", .kind = InputKind::EditableCombo, .unitButton = "SBP", .unitTag = 1,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "P"},
        {.label = "LBLst", .control = "CBst", .kind = InputKind::DropDownList, .unitButton = "SBst", .unitTag = 2,
         .strokeList = true, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "st"},
        {.label = "LBLVa", .control = "CBVa", .kind = InputKind::EditableCombo, .unitButton = "SBVa", .unitTag = 3,
         .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue,
         .field = "Va"},
        {.label = "LBLLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
    };
}

// A model list form that keeps keyChars characters of the key, trims the model text, and shows
// four significant figures. A nonzero CalcStatus after the call shows the information message
// <code>_st1 instead of the results.
SeriesDefinition BHNForm(const char* code, const moment::RecordDescription& record, int keyChars) {
    SeriesDefinition d = FrameForm(code, record);
    d.title.panel = true;
    d.policy.keyChars = keyChars;
    d.policy.trimModelText = true;
    d.policy.precision = 4;
    d.noResults = {.field = "CalcStatus", .test = NoResultsTest::NonZero, .message = Key(code, "_st1"),
                   .information = true};
    // The record starts with CalcStatus 0, and with TailOne1 and TailOne2 at 0.0 instead of the
    // usual 1.
    d.init.calcStatus = 0;
    d.init.tailOnes = 0.0;
    const auto overhang = [](const char* label, const char* control, const char* unit, int tag, const char* field,
                             int axis) {
        return InputDef{.label = label, .control = control, .kind = InputKind::EditableCombo, .unitButton = unit,
                        .unitTag = tag, .filter = KeyFilter::Separator, .exit = ExitCheck::ComboRange,
                        .readEmpty = true, .overlay = field, .record = RecordValue::UnitValue, .field = field,
                        .gravityAxis = axis};
    };
    d.inputs = FrameConditions();
    d.inputs.insert(d.inputs.end(), {
        {.label = "Lblxy", .kind = InputKind::Heading},
        overhang("LBLLx", "CBLx", "SBLx", 5, "Lx", 1),
        overhang("LBLLy", "CBLy", "SBLy", 6, "Ly", 2),
    });
    d.compositeLoad = {.offsetY = 87, .allowMinus = false};

    // The guide class is the shortest that reaches the load's centre of gravity at the stroke's end;
    // a reach past the longest finds none, which the library refuses with its own status message.
    const ConstantLookup byReach = {.column = "BigM1", .atLeast = "st1", .thresholdSum = {"Ly", "k", "st"},
                                    .noRowIsAnswered = true};
    ConstantLookup guideMass = byReach;
    guideMass.column = "m1";
    d.lookups = {{"Pmin"}, {"Vmax"}, {"E"}, {"m2"}, {"k"}, {"M3"}, {"A"}, {"mk1"}, {"mk2"}, {"mk3"}, {"st1max"},
                 byReach, guideMass};
    // The after-call step works on the record the library returned, so Wmax is replaced before the
    // rows read it.
    d.calculation.afterCall = SmallestAllowableLoad;

    using namespace units::common;
    const auto key = [code](int n) { return Key(code, std::to_string(n)); };
    // Each row names the hidden min and max boxes and the name label it fills; these names are
    // kept exactly, including their mixed case.
    d.rows = {
        {.number = 1, .field = "P", .decimals = 2, .min = RecordLimit("Pmin"), .max = RecordLimit("Pmax"),
         .commonPara = Pressure, .schemeItem = 7, .explainTitle = key(1), .explainText = key(2),
         .hiddenMinName = "EDtMax1Min", .hiddenMaxName = "EDtMax1Max", .nameLabelName = "LBlVaR"},
        {.number = 2, .field = "V", .decimals = 2, .min = RecordLimit("Vmin"), .max = RecordLimit("Vmax"),
         .commonPara = Speed, .schemeItem = 8, .explainTitle = key(3), .explainText = key(4),
         .hiddenMinName = "EDtMax2Min", .hiddenMaxName = "EDtMax2max", .nameLabelName = "LblER"},
        {.number = 3, .field = "m", .decimals = 2, .max = RecordLimit("Wmax"), .commonPara = Mass, .schemeItem = 9,
         .explainTitle = key(5), .explainText = key(6), .hiddenMinName = "EdtMax3Min", .hiddenMaxName = "EdtMax3max",
         .nameLabelName = "LBLFHR", .unitMinName = "SBUnit3min"},
    };
    return d;
}

void SmallestAllowableLoad(unsigned char* record) {
    namespace f = moment::bhn;
    const auto get = [record](std::size_t offset) { return moment::ReadDouble(record, offset); };
    // Mounting 2 is the vertical one, the only case in which the third limit W3 counts.
    const bool vertical = get(f::MS) == 2;
    // The library reports an infinite figure as NaN, so the inputs tell which check has nothing to
    // hold: the bumpers stop nothing at zero speed, and horizontally rods that carry their own plate
    // take no moment from a load at the front bushing in line with them. Such a figure sets no limit;
    // any other NaN still refuses the load.
    const bool standingStill = get(f::Va) == 0 && get(f::E) > 0 && std::isfinite(get(f::E)) &&
                               std::isfinite(get(f::m1) + get(f::m2));
    // The moment capacity M1, turned into a load figure through Gravity, less what the rods' own
    // mass m1 takes over the reach st + k; it must be positive and finite before W2 may be waived.
    const double rodsSpare = get(f::M1) * 1000 / moment::physics::Gravity - get(f::m1) * (get(f::st) + get(f::k));
    const bool nothingOnTheRods = !vertical && get(f::st) + get(f::k) + get(f::Ly) == 0 && get(f::Lx) == 0 &&
                                  rodsSpare > 0 && std::isfinite(rodsSpare);
    const auto unbounded = [](double w, bool nothingToHold) { return std::isnan(w) && nothingToHold; };

    // A negative W3, including minus infinity, is written back as 0 in the vertical case. This has
    // to happen before W3 is read into the limits, so the list gets 0 and not the negative figure.
    if (vertical && !(get(f::W3) >= 0) && !std::isnan(get(f::W3)))
        moment::WriteDouble(record, f::W3, 0.0);
    std::vector<double> limits;
    // W1 is left out only when it is NaN and the load is standing still; a finite W1 always
    // counts.
    if (!unbounded(get(f::W1), standingStill))
        limits.push_back(get(f::W1));
    if (!unbounded(get(f::W2), nothingOnTheRods))
        limits.push_back(get(f::W2));
    if (vertical)
        limits.push_back(get(f::W3));
    // The least; a NaN among them stays, and with no limit left there is no number to judge against.
    double wmax = limits.empty() ? std::numeric_limits<double>::quiet_NaN() : limits.front();
    // Any NaN takes over, and afterwards no comparison with it succeeds, so {120, NaN, 80} yields
    // NaN while {120, 80, 95} yields 80.
    for (double w : limits)
        if (std::isnan(w) || w < wmax)
            wmax = w;
    moment::WriteDouble(record, f::Wmax, wmax);
}

} // namespace series
