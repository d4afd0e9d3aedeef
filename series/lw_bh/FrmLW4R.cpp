#include "series/lw_bh/FrmLW4R.h"

#include "core/units/CommonParameters.h"
#include "moment/records/LW4R.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

constexpr int kOnTable = 1;           // the load sits on the table: no reach, the stroke limited
constexpr int kPushing = 7;           // the end plate pushes a work along the machine
constexpr double kUnitCushion = 2;    // msm: the unit's own end cushion stops the load

SeriesDefinition makeDefinition() {
    SeriesDefinition d = LWForm("LW4R", moment::lw4r::Record, 8);
    d.firstMounting = 5;   // mounting 6, the ceiling
    // Sizes 6 and 10 come with rubber bumpers only.
    d.models = {{"LW4R6", 0, {0}},  {"LW4R10", 1, {0}}, {"LW4R15", 2}, {"LW4R20", 3},
                {"LW4R25", 3},      {"LW4R32", 3},      {"LW4R40", 4}};
    d.inputs = LWPressureStrokeSpeed("SBPress", "CBSt");
    const std::vector<int> withReach = {2, 3, 4, 5, 6, 7, 8};
    d.inputs.insert(d.inputs.end(), {
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
        {.label = "LblL0", .control = "CBL0", .unitButton = "SBL0", .unitTag = 5, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L0", .record = RecordValue::UnitValue, .field = "L0",
         .selectAfterUnitCycle = true, .modes = withReach,
         .overlayPerMounting = {nullptr, "L0", "L0", "L0", "L0", "L0", "L0", "L0"}, .gravityAxis = 1,
         .gravityCaption = "Lo"},
        // Lifting vertically the unit's own cushion is not offered: the weight adds to the impact.
        MountingOption("msm", {{}, {}, {0, 2}}),
        {.label = "LblTheta", .control = "CBTheta", .unitButton = "SBTheta", .unitTag = 6, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "D", .record = RecordValue::UnitValue, .field = "theta",
         .selectAfterUnitCycle = true, .overlayPerMounting = {nullptr, nullptr, nullptr, "D", "D", nullptr, nullptr, nullptr},
         .lockedText = {"0", "0", "90", nullptr, nullptr, "0", "0", "0"}},
        {.label = "Lblmhf", .control = "CBmhf", .kind = InputKind::DropDownList, .languageItems = 2,
         .perModelItems = true, .record = RecordValue::EntryIndexPlusOne, .field = "mhf"},
        {.label = "Lblmu", .control = "CBmu", .unitButton = "SBmu", .unitTag = 7, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "u", .record = RecordValue::UnitValue, .field = "mu",
         .selectAfterUnitCycle = true, .modes = {kPushing},
         .overlayPerMounting = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "u", nullptr}, .unitHidden = true},
    });
    // With the load on the table there is no reach to combine.
    d.compositeLoad = {.offsetY = 140, .offIn = {kOnTable}};
    d.lookups = {{.column = "Pmax2", .qualifier = "mhf", .table = "LW4R_MHF"},
                 {"D"},
                 {"A"},
                 {"B"},
                 {"mmax4"},
                 {.column = "X", .qualifier = "MS", .table = "LW4R_MS"},
                 {.column = "Y", .qualifier = "MS", .table = "LW4R_MS"},
                 {.column = "Z", .qualifier = "MS", .table = "LW4R_MS"},
                 {.column = "mv", .qualifier = "mhf", .table = "LW4R_MHF"},
                 {.column = "Emax", .qualifier = "mhf", .table = "LW4R_MHF"},
                 {"stmax"}};

    using namespace units::common;
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 8, .explainTitle = "LW4R1", .explainText = "LW4R2"},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 9, .explainTitle = "LW4R3", .explainText = "LW4R4"},
        {.number = 3, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 10, .explainTitle = "LW4R5", .explainText = "LW4R6"},
        // Only the unit's own cushion takes the energy; its unit stays joules.
        {.number = 4, .field = "Energy", .max = RecordLimit("Emax"), .fixedUnit = "J", .explainTitle = "LW4R7",
         .explainText = "LW4R8", .shownWhen = {{{"msm", kUnitCushion}}}},
        // stmax is the longest stroke over which the guide still carries a load on the table; held at
        // the end plate, the load does not ride out over the guide.
        {.number = 5, .field = "st", .max = RecordLimit("stmax"), .fixedUnit = "mm", .commonPara = Length,
         .schemeItem = 12, .explainTitle = "LW4R9", .explainText = "LW4R10", .modes = {kOnTable}},
        // The pushed work and its friction exist only where the table pushes one.
        {.number = 6, .field = "PushMass", .max = RecordLimit("PushMassMax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 13, .explainTitle = "LW4R11", .explainText = "LW4R12", .modes = {kPushing}},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW4R::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW4R::TFrmLW4R(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
