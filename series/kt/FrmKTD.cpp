/*
 * Builds the KTD series definition once and passes it to the shared engine, which does all of the
 * form's work. makeDefinition starts from the common KT form, reads limits with three decimals,
 * lists four models, adds a cushion and a work-position input at LblLxyz, and declares eight
 * lookups and ten judged rows.
 */
#include "series/kt/FrmKTD.h"

#include "moment/records/KTD.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTD", moment::ktd::Record);
    ThreeDecimalLimits(d);
    d.models = {{"KTD8", 0}, {"KTD12", 1}, {"KTD16", 2}, {"KTD20", 3}};
    // One cushion, filled once: a model change keeps the cushion and the work position.
    d.insertInputs("LblLxyz", {CushionInput(1, false), WorkPositionInput()});
    d.lookups = {{"K", "Wk"}, {"Emax"}, {"Wmax"}, {"A1"}, {"A2"}, {"A4"}, {"Mmax", "st"}, {"BigD"}};

    // Energy is built separately so that its five decimals can be set before the rows are
    // assembled; every other row keeps its preset's decimals.
    ResultRowDef energy = FixedUnitRow(2, "Energy", "EnergyMax", "J", "KTD3", "KTD4");
    energy.decimals = 5;
    d.rows = {
        PressureRow("KTD01", "KTD02"),
        SpeedRow("SpeedMin", "SpeedMax", "KTD1", "KTD2"),
        energy,
        MassRow(3, "MassMax", 11, "KTD5", "KTD6"),
        FixedUnitRow(4, "StaticPitch", "StaticMomentMax", "Nm", "KTD7", "KTD8"),
        FixedUnitRow(5, "StaticYaw", "StaticMomentMax", "Nm", "KTD9", "KTD10"),
        FixedUnitRow(6, "StaticRoll", "StaticMomentMax", "Nm", "KTD11", "KTD12"),
        FixedUnitRow(7, "DynamicPitch", "DynamicMomentMax", "Nm", "KTD13", "KTD14"),
        FixedUnitRow(8, "DynamicYaw", "DynamicMomentMax", "Nm", "KTD15", "KTD16"),
        FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", "KTD17", "KTD18"),
    };
    return d;
}

} // namespace

// Built on the first call and shared by every TFrmKTD, so all instances read one definition.
const SeriesDefinition& TFrmKTD::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTD::TFrmKTD(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
