#include "series/kt/FrmKTE.h"

#include "moment/records/KTE.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTE", moment::kte::Record);
    d.init.modelTemplate = {};
    // KTE6 has no option 3; KTE20 and KTE25 share a stroke list.
    d.models = {{"KTE6", 0, {0, 1, 3}}, {"KTE8", 1}, {"KTE12", 2}, {"KTE16", 3}, {"KTE20", 4}, {"KTE25", 4}};
    d.input("CBst")->fixedItems = {"10", "20", "30", "40", "50"};
    d.insertInputs("LblLxyz", {CushionInput(4, true), WorkPositionInput()});
    d.lookups = {{"Vamax", "ks"}, {"K", "Wk"},     {"Emax", "ks"},  {"Wmax"},        {"A1", "st"},   {"A2"},
                 {"A4"},          {"Mpmax", "st"}, {"Mymax", "st"}, {"Mrmax", "st"}, {"Delta", "ks"},
                 {"BigD"}};

    // Pressure with two decimals, energy with five; the mass limit and the dynamic limits with three.
    // The layout spells the hidden fields of rows 0 and 2 its own way.
    ResultRowDef pressure = PressureRow("KTE1", "KTE2");
    pressure.decimals = 2;
    pressure.hiddenMinName = "EdtMax0Min";
    pressure.hiddenMaxName = "EdtMax0Max";
    ResultRowDef energy = FixedUnitRow(2, "Energy", "EnergyMax", "J", "MSG203", "MSG204");
    energy.decimals = 5;
    energy.hiddenMinName = "EdtMax2Min";
    energy.hiddenMaxName = "EdtMax2Max";
    ResultRowDef mass = MassRow(3, "MassMax", 11, "MSG205", "MSG206");
    mass.rangeDecimals = 3;
    d.rows = {pressure, SpeedRow("SpeedMin", "Vamax", "MSG201", "MSG202"), energy, mass};
    for (ResultRowDef r : AxisMomentRows(4, {"MSG207", "MSG208", "MSG209", "MSG210", "MSG211", "MSG212",
                                             "MSG213", "MSG214", "MSG215", "MSG216"})) {
        if (r.number >= 7)
            r.rangeDecimals = 3;
        d.rows.push_back(r);
    }
    d.rows.push_back(FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", "MSG217", "MSG218"));
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTE::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTE::TFrmKTE(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
