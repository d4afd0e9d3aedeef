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
    d.inputs = LWPusherInputs("Wb", "A");
    // "1." on the way to "1.2" is no mistake to answer with a box.
    d.input("CBmu")->changeOnlyClears = true;
    d.lookups = {{"Pmax2"}, {"Pmin"}, {"D"}, {"mbmax"}, {"Emax"}, {"mmax"}, {"PictureNumber"},
                 {"Smalld"}, {"RodOut"}};
    d.noResults = {.field = "CalcStatus", .test = NoResultsTest::One};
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
        // mmax is what the rod lifts along its axis: lying or inclined, the load's weight goes to its
        // support and the limit does not apply.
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
