#include "series/lw_bh/FrmLW6K.h"

#include "core/units/CommonParameters.h"
#include "moment/records/LW6K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

constexpr double kVertical = 2;
constexpr double kCarried = 2;      // msm: the load rides on the attachment
constexpr double kBesideAxis = 2;   // sr: the load's centre of gravity lies L1 beside the rod axis
constexpr double kNoGuide = 1;      // guide: nothing but the rod holds the load against turning
constexpr double kLoadOnRod = 2;    // load: fixed to the rod end, no attachment

InputDef OptionList(const char* label, const char* control, const char* field) {
    return {.label = label, .control = control, .kind = InputKind::DropDownList, .languageItems = 2,
            .record = RecordValue::EntryIndexPlusOne, .field = field};
}

SeriesDefinition makeDefinition() {
    SeriesDefinition d = LWForm("LW6K", moment::lw6k::Record, 3);
    d.models = {{"LW6K6", 0},  {"LW6K10", 1}, {"LW6K15", 2}, {"LW6K20", 3}, {"LW6K25", 3},
                {"LW6K32", 3}, {"LW6K40", 4}, {"LW6K50", 4}, {"LW6K63", 4}};
    d.inputs = LWPusherInputs("WB", "D");
    // A load fixed to the rod end leaves no room for an attachment.
    InputDef* mb = d.input("CBmb");
    mb->lockedBy = "CBLoad";
    mb->lockedByEntry = 1;
    mb->lockedByText = "0";
    d.input("CBmu")->readEmpty = true;
    d.inputs.insert(d.inputs.end(), {
        OptionList("Lblsr", "CBsr", "sr"),
        OptionList("Lblswitch", "CBswitch", "sw"),
        OptionList("Lblguide", "CBguide", "guide"),
        {.label = "LblL11", .control = "CBL1", .unitButton = "SBL1", .unitTag = 9, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .record = RecordValue::UnitValue, .field = "L1",
         .selectAfterUnitCycle = true},
        OptionList("LblLoad", "CBLoad", "load"),
    });
    d.lookups = {{"Pmax2"}, {"Pmin"}, {"D"}, {"mbmax"}, {"Emax"}, {"mmax", "load"}, {"PictureNumber"}, {"stmax"},
                 {"BigMmax"}, {"Smalld"}, {"RodOut"}};
    d.noResults = {.field = "CalcStatus", .test = NoResultsTest::One};
    d.policy.tailRangeField = "L0";
    d.policy.tailRangeMessage = "LW6EL0";

    using namespace units::common;
    const std::vector<std::vector<FieldIs>> turning = {{{"sr", kBesideAxis}, {"guide", kNoGuide}}};
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"), .fixedUnit = "MPa",
         .commonPara = Pressure, .schemeItem = 10, .explainTitle = "LW6K1", .explainText = "LW6K2"},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 11, .explainTitle = "LW6K3", .explainText = "LW6K4"},
        {.number = 3, .field = "Force", .max = RecordLimit("ForceMax"), .fixedUnit = "N", .commonPara = Force,
         .schemeItem = 12, .explainTitle = "LW6K5", .explainText = "LW6K6"},
        {.number = 4, .field = "mb", .max = RecordLimit("mbmax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 13, .explainTitle = "LW6K7", .explainText = "LW6K8"},
        {.number = 5, .field = "Energy", .max = RecordLimit("Emax"), .fixedUnit = "J", .explainTitle = "LW6K9",
         .explainText = "LW6K10", .shownWhen = {{{"msm", kCarried}}}},
        // The rod takes the torque of a load beside its axis only where no guide of the machine does.
        {.number = 6, .field = "Torque", .max = RecordLimit("BigMmax"), .fixedUnit = "Nm", .explainTitle = "LW6K11",
         .explainText = "LW6K12", .shownWhen = turning},
        {.number = 7, .field = "st", .max = RecordLimit("stmax"), .fixedUnit = "mm", .commonPara = Length,
         .schemeItem = 16, .explainTitle = "LW6K13", .explainText = "LW6K14", .shownWhen = turning},
        // The rod carries load and attachment along its axis when it lifts them, or at its end.
        {.number = 8, .field = "m", .plusField = "mb", .max = RecordLimit("mmax"), .fixedUnit = "kg",
         .commonPara = Mass, .schemeItem = 17, .explainTitle = "LW6K15", .explainText = "LW6K16",
         .shownWhen = {{{"MS", kVertical}}, {{"load", kLoadOnRod}}}},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW6K::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW6K::TFrmLW6K(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
