/*
 * Builds the LWA/LWO definition on the four-orientation preset. It has two models that each name
 * both series, the record columns to look up, and nine result rows that check pressure, speed,
 * load mass, static and dynamic moments and the load factor against record limits. Declaration
 * builds it on the first call, and every TFrmLWA shares it.
 */
#include "series/lw_bh/FrmLWA.h"

#include "core/units/CommonParameters.h"
#include "moment/records/LWA.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = FourOrientationForm("LWA", moment::lwa::Record);
    // One button for both series: each entry names both.
    d.init.modelTemplate = "LWA/LWO";
    d.title = {.panel = true, .from = "LWA", .to = "LWA/LWO"};
    d.printTitle = QStringLiteral("LWA/LWO Series");
    d.models = {{"LWA15/LWO15"}, {"LWA32/LWO32"}};
    // Each lookup names only its column; M1max, M2max and M3max serve as the limits of rows 4 to
    // 8.
    d.lookups = {{"D"}, {"mmax"}, {"M1max"}, {"M2max"}, {"M3max"}, {"A"}, {"B"}};

    using namespace units::common;
    ResultRowDef mass = MassRow(3, "mmax", 10, "LWA5", "LWA6");
    // The mass row, built as row 3 against mmax, names its hidden minimum and maximum edits
    // explicitly.
    mass.hiddenMinName = "EdtMax3Min";
    mass.hiddenMaxName = "EdtMax3Max";
    // Rows 1 and 2 take both a minimum and a maximum from the record.
    d.rows = {
        {.number = 1, .field = "P", .min = RecordLimit("PressureMin"), .max = RecordLimit("PressureMax"),
         .fixedUnit = "MPa", .commonPara = Pressure, .schemeItem = 8, .explainTitle = "LWA1", .explainText = "LWA2"},
        {.number = 2, .field = "Speed", .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .fixedUnit = "mm/s", .commonPara = Speed, .schemeItem = 9, .explainTitle = "LWA3", .explainText = "LWA4"},
        mass,
        // Pitch and yaw are rated by M1max and M3max at rest and at the stop; roll by M2max.
        FixedUnitRow(4, "StaticPitch", "M1max", "Nm", "LWA7", "LWA8"),
        FixedUnitRow(5, "StaticRoll", "M2max", "Nm", "LWA9", "LWA10"),
        FixedUnitRow(6, "StaticYaw", "M3max", "Nm", "LWA11", "LWA12"),
        FixedUnitRow(7, "DynamicPitch", "M1max", "Nm", "LWA13", "LWA14"),
        FixedUnitRow(8, "DynamicYaw", "M3max", "Nm", "LWA15", "LWA16"),
        FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", "LWA17", "LWA18"),
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmLWA::Declaration() {
    // Built on the first call and returned by reference afterwards.
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLWA::TFrmLWA(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
