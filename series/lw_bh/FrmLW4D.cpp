#include "series/lw_bh/FrmLW4D.h"

#include "core/units/CommonParameters.h"
#include "moment/records/LW4D.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

constexpr double kBumpers = 2;   // msm: the unit's rubber bumpers stop the table

SeriesDefinition makeDefinition() {
    SeriesDefinition d = LWForm("LW4D", moment::lw4d::Record, 6);
    d.models = {{"LW4D10", 0}, {"LW4D15", 1}, {"LW4D25", 2}};
    d.inputs = LWPressureStrokeSpeed("SBPress", "CBSt");
    d.inputs.insert(d.inputs.end(), {
        {.label = "LblLoad", .control = "CBLoad", .kind = InputKind::RichEdit, .unitButton = "SBLoad", .unitTag = 4,
         .filter = KeyFilter::Edit, .exit = ExitCheck::EditRange, .record = RecordValue::UnitValue, .field = "m",
         .gravityButton = true},
        // Lifting (vertical, inclined) leaves the rubber bumpers out.
        MountingOption("msm", {{}, {}, {}, {0, 2}, {0, 2}, {0, 2}}),
        {.label = "LblTheta", .control = "CBTheta", .unitButton = "SBTheta", .unitTag = 5, .filter = KeyFilter::Combo,
         .exit = ExitCheck::ComboRange, .record = RecordValue::UnitValue, .field = "theta",
         .selectAfterUnitCycle = true, .overlayPerMounting = {nullptr, nullptr, nullptr, nullptr, "D", "D"},
         .lockedText = {"0", "0", "0", "90", nullptr, nullptr}},
    });
    for (InputDef in : OverhangInputs(KeyFilter::Combo)) {
        if (in.kind == InputKind::Heading)
            in.label = "Lblxyz";
        else
            ++in.unitTag;   // Tags 6 to 8: the angle takes 5
        d.inputs.push_back(in);
    }
    d.compositeLoad = {.offsetY = 118};
    d.lookups = {{"Pmax2"}, {"m123"}, {"D"}, {"m4"}, {"Emax"}, {"M1Max"}, {"M2Max"}, {"M3Max"}};

    using namespace units::common;
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 9, .explainTitle = "LW4D1", .explainText = "LW4D2"},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 10, .explainTitle = "LW4D3", .explainText = "LW4D4",
         .hiddenMinName = "EdtMax2Min", .hiddenMaxName = "EdtMax2Max"},
        {.number = 3, .field = "m", .max = RecordLimit("MassMax"), .fixedUnit = "kg", .commonPara = Mass,
         .schemeItem = 11, .explainTitle = "LW4D5", .explainText = "LW4D6"},
        FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", "LW4D17", "LW4D18"),
        {.number = 10, .field = "Energy", .max = RecordLimit("Emax"), .fixedUnit = "J", .commonPara = Energy,
         .schemeItem = 18, .explainTitle = "LW4D19", .explainText = "LW4D20", .shownWhen = {{{"msm", kBumpers}}}},
    };
    const auto moments = AxisMomentRows(4, {"LW4D7", "LW4D8", "LW4D9", "LW4D10", "LW4D11", "LW4D12", "LW4D13",
                                            "LW4D14", "LW4D15", "LW4D16"});
    d.rows.insert(d.rows.begin() + 3, moments.begin(), moments.end());
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW4D::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW4D::TFrmLW4D(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
