/*
 * Builds the fixed declaration of the BHE series form, which the series engine turns into the
 * form's inputs, lookups and judged result rows. makeDefinition starts from the KTForm preset,
 * rebuilds the inputs in BHE's order and routes the calculation to BHECalc's Reset and Calculate.
 * Mountings follow the record's MS: 1 horizontal, 2 ceiling, 3 wall, 4 vertical. The declaration
 * is built once and shared by every TFrmBHE.
 */
#include "series/lw_bh/FrmBHE.h"

#include "core/units/CommonParameters.h"
#include "series/engine/FamilyPresets.h"
#include "series/lw_bh/BHECalc.h"

using namespace series;

namespace {

// Used both as the mountings where an input or row appears and as the mountings where Ks resets;
// 4, vertical, is left out.
const std::vector<int> kNotVertical = {1, 2, 3};

SeriesDefinition makeDefinition() {
    namespace bhe = lwbh::bhe;
    SeriesDefinition d = KTForm("BHE", bhe::Record);
    d.init = {};
    d.models = {{"BHEM12", 0}, {"BHEM16", 0}, {"BHEM20", 1}, {"BHEM25", 2}, {"BHEM32", 2}, {"BHEM40", 2},
                {"BHEL12", 0}, {"BHEL16", 0}, {"BHEL20", 1}, {"BHEL25", 2}, {"BHEL32", 2}, {"BHEL40", 2}};
    // The stroke chooses nothing but its own list: it is not part of the calculation.
    d.input("CBPress")->field = "Pressure";
    // The stroke stays on the page but writes nothing into the record.
    d.input("CBst")->record = RecordValue::None;
    d.input("CBst")->field = nullptr;
    d.input("cbAVGV")->field = "AvgSpeed";
    // Clearing the preset's fixed items leaves the average speed without a fixed list.
    d.input("cbAVGV")->fixedItems = {};
    d.input("CBLoad")->field = "Mass";
    // Keeps only the preset's first four inputs; everything after them is pushed below in BHE's
    // order.
    d.inputs.erase(d.inputs.begin() + 4, d.inputs.end());   // the overhangs come after angle and direction
    // The angle appears only in mountings 1 to 3, its "D" overlay only in mounting 3, the wall,
    // and it resets when the mounting changes into mounting 3.
    d.inputs.push_back({.label = "Lbltheta", .control = "CBtheta", .unitButton = "SBtheta", .unitTag = 5,
                        .filter = KeyFilter::Combo, .exit = ExitCheck::ComboRange, .overlay = "D",
                        .record = RecordValue::UnitValue, .field = "Theta", .selectAfterUnitCycle = true,
                        .modes = kNotVertical, .overlayPerMounting = {nullptr, nullptr, "D", nullptr},
                        .lockedText = {"0", "90"}, .resetsOnMounting = true, .resetIn = {3}});
    d.inputs.push_back({.label = "Lblinout", .control = "CBinout", .kind = InputKind::DropDownList,
                        .languageItems = 2, .record = RecordValue::ItemIndexPlusOne, .field = "InOut",
                        .modes = kNotVertical});
    // Each preset entry is a copy, so shifting its unitTag leaves the preset unchanged; entries
    // with tag 0 keep it.
    for (InputDef in : OverhangInputs(KeyFilter::Combo)) {
        if (in.unitTag)
            ++in.unitTag;   // after the angle: Tags 6, 7, 8
        in.modes = kNotVertical;
        d.inputs.push_back(in);
    }
    // The stop type is not printed and resets in any mounting but the vertical one.
    d.inputs.push_back({.label = "Lblst12", .control = "CBKs", .kind = InputKind::DropDownList, .languageItems = 2,
                        .record = RecordValue::ItemIndexPlusOne, .field = "Ks", .modes = kNotVertical,
                        .printed = false, .resetsOnMounting = true, .resetIn = kNotVertical});
    // Vertically the load hangs on the rod: nothing to combine.
    d.compositeLoad = {.offsetY = 100, .allowMinus = false, .offIn = {4}};

    d.calculation = {.reset = bhe::Reset, .calculate = bhe::Calculate};
    // These twelve names are exactly the record's Constant fields, BigD through Ea.
    d.lookups = {{"BigD"}, {"d"}, {"mmax1"}, {"l"}, {"M1a"}, {"M2a"}, {"M3a"}, {"mu"}, {"GP"}, {"mmax2"}, {"S"}, {"Ea"}};
    d.policy.precision = 4;
    d.policy.rangeDecimals = 3;
    d.policy.zeroText = "0.00";
    // Any answer but a value from the expression library, or a maximum speed outside the range it
    // holds for: the warning and no results.
    d.noResults = {.field = "ExpStatus", .test = NoResultsTest::NonZero, .message = "BHEVa"};
    // With SpeedFactor 1.4 and an average speed of 300 mm/s, MaxSpeed is 420 and must lie between
    // SpeedLower and SpeedUpper, or the BHEVa message is shown.
    d.resultRange = {.field = "MaxSpeed", .lower = "SpeedLower", .upper = "SpeedUpper", .message = "BHEVa"};

    using namespace units::common;
    // Rows with only an upper limit and a fixed unit, shown in mountings 1 to 3; vertically
    // Calculate leaves the moments unset.
    const auto fixedRow = [](int n, const char* field, const char* max, const char* unit) {
        return ResultRowDef{.number = n, .field = field, .max = RecordLimit(max), .fixedUnit = unit, .modes = {1, 2, 3}};
    };
    d.rows = {
        {.number = 1, .field = "Pressure", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 9},
        {.number = 2, .field = "MaxSpeed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 10},
        {.number = 3, .field = "Mass", .max = RecordLimit("MassAllowed"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 11},
        fixedRow(4, "Moment1", "M1a", "Nm"),
        fixedRow(5, "Moment2", "M2a", "Nm"),
        fixedRow(6, "Moment3", "M3a", "Nm"),
        fixedRow(7, "FactorSum", "FactorSumMax", "--"),
        fixedRow(8, "LoadRatio", "LoadRatioMax", "--"),
        fixedRow(9, "Energy", "Ea", "J"),
    };
    // Only shock absorbers are rated by the energy they take.
    d.rows[8].shownWhen = {{{"Ks", 2}}};
    // rows[8] is row number 9, the energy.
    d.rows[8].hiddenWhenEmpty = true;
    static const char* const keys[] = {"BHE1",  "BHE2",  "BHE3",  "BHE4",  "BHE5",  "BHE6",
                                       "BHE7",  "BHE8",  "BHE9",  "BHE10", "BHE11", "BHE12",
                                       "BHE13", "BHE14", "BHE15", "BHE16", "BHE17", "BHE18"};
    // Each row takes two consecutive keys: row 9 gets keys[16] "BHE17" as title and keys[17]
    // "BHE18" as text.
    for (ResultRowDef& row : d.rows) {
        row.explainTitle = keys[2 * row.number - 2];
        row.explainText = keys[2 * row.number - 1];
    }
    return d;
}

} // namespace

// The static local is built on the first call only.
const SeriesDefinition& TFrmBHE::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmBHE::TFrmBHE(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
