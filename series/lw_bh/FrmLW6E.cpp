#include "series/lw_bh/FrmLW6E.h"

#include "core/units/CommonParameters.h"
#include "moment/records/LW6E.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

constexpr int kVertical = 2;
constexpr double kCarried = 2;   // msm: the load rides on the attachment

SeriesDefinition makeDefinition() {
    SeriesDefinition d = LWForm("LW6E", moment::lw6e::Record, 3);
    // Sizes 6 to 63; the strokes grow with the size (lists 20 to 24).
    d.models = {{"LW6E6", 0},  {"LW6E10", 1}, {"LW6E15", 2}, {"LW6E20", 3}, {"LW6E25", 3},
                {"LW6E32", 3}, {"LW6E40", 4}, {"LW6E50", 4}, {"LW6E63", 4}};
    d.variants = {{.code = "LW6EZ", .shownAs = "LW6E-Z", .modelSuffix = "-Z"}};
    d.inputs = LWPressureStrokeSpeed("SBpress", "CBst");
    // Horizontal, vertical (the weight along the rod: no reach, 90 degrees) and on an incline.
    d.inputs.insert(d.inputs.end(), {
        {.label = "Lblm", .control = "CBm", .unitButton = "SBm", .unitTag = 4, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "W", .record = RecordValue::UnitValue, .field = "m",
         .selectAfterUnitCycle = true},
        {.label = "Lblmb", .control = "CBmb", .unitButton = "SBmb", .unitTag = 5, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "Wb", .record = RecordValue::UnitValue, .field = "mb",
         .selectAfterUnitCycle = true},
        {.label = "Lblmu", .control = "CBmu", .unitButton = "sbmu", .unitTag = 6, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "mu", .unitHidden = true},
        {.label = "LblL01", .control = "CBL0", .unitButton = "SBL0", .unitTag = 7, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .readEmpty = true, .overlay = "L0", .record = RecordValue::UnitValue,
         .field = "L0", .selectAfterUnitCycle = true, .overlayPerMounting = {"L0", nullptr, "L0"},
         .lockedText = {nullptr, "0", nullptr}},
        MountingOption("msm", {{}, {0, 2}, {}}),
        {.label = "Lbltheta", .control = "CBtheta", .unitButton = "SBtheta", .unitTag = 8, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .overlay = "A", .record = RecordValue::UnitValue, .field = "theta",
         .selectAfterUnitCycle = true, .overlayPerMounting = {nullptr, nullptr, "A"},
         .lockedText = {"0", "90", nullptr}},
    });
    d.lookups = {{"Pmax2"}, {"Pmin"}, {"D"}, {"mbmax"}, {"Emax"}, {"mmax"}, {"PictureNumber"}};
    d.policy.libraryStatus = true;
    d.policy.tailRangeField = "L0";
    d.policy.tailRangeMessage = "LW6EL0";

    using namespace units::common;
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("Pmin"), .max = RecordLimit("PressureMax"), .fixedUnit = "MPa",
         .commonPara = Pressure, .schemeItem = 9, .explainTitle = "LW6E1", .explainText = "LW6E2"},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 10, .explainTitle = "LW6E3", .explainText = "LW6E4"},
        {.number = 3, .field = "Force", .max = RecordLimit("ForceMax"), .fixedUnit = "N", .commonPara = Force,
         .schemeItem = 11, .explainTitle = "LW6E5", .explainText = "LW6E6"},
        // Lifted vertically, the rod carries load and attachment along its axis.
        {.number = 4, .field = "m", .plusField = "mb", .max = RecordLimit("mmax"), .fixedUnit = "kg",
         .commonPara = Mass, .schemeItem = 12, .explainTitle = "LW6E7", .explainText = "LW6E8", .modes = {kVertical}},
        {.number = 5, .field = "mb", .max = RecordLimit("mbmax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 13, .explainTitle = "LW6E9", .explainText = "LW6E10"},
        // Only a load that rides on the attachment reaches the stroke end with the rod.
        {.number = 6, .field = "Energy", .max = RecordLimit("Emax"), .fixedUnit = "J", .explainTitle = "LW6E11",
         .explainText = "LW6E12", .shownWhen = {{{"msm", kCarried}}}},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW6E::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW6E::TFrmLW6E(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
