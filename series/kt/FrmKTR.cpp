#include "series/kt/FrmKTR.h"

#include "moment/records/KTR.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTR", moment::ktr::Record);
    ThreeDecimalLimits(d);
    // Sold as KTR and KTRJ: the title and the print say both; files and the library stay "KTR".
    d.title = {.panel = true, .from = "KTR", .to = "KTR/KTRJ"};
    d.printTitle = QStringLiteral("KTR/KTRJ Series");
    // Cushions by size (option 2, the air cushion, from KTR10 on); after a stroke unit change the
    // refilled list loses these positions.
    d.models = {
        {"KTR J6", 0, {0}, {2, 3, 4, 5}},  {"KTR6", 0, {0, 2}, {2, 3, 4, 5}},
        {"KTR8", 1, {0, 2}, {0, 2, 4, 5}}, {"KTR10", 1, {}, {0, 2, 4, 5}},
        {"KTR12", 2, {}, {0, 1, 3, 5}},    {"KTR16", 3, {}, {0, 1, 2, 4}},
    };
    d.insertInputs("LblLxyz", {CushionInput(3, true)});
    d.lookups = {{"Vamax", "ks"}, {"Emax", "ks"},  {"Wmax"},        {"A1", "st"},    {"A2"},
                 {"A4"},          {"Mpmax", "st"}, {"Mymax", "st"}, {"Mrmax", "st"}, {"Delta", "ks"},
                 {"BigD"}};

    ResultRowDef energy = FixedUnitRow(2, "Energy", "Emax", "J", "KTR3", "KTR4");
    energy.decimals = 5;
    d.rows = {PressureRow("KTR01", "KTR02"), SpeedRow("SpeedMin", "Vamax", "KTR1", "KTR2"), energy,
              MassRow(3, "MassMax", 11, "KTR5", "KTR6")};
    for (const ResultRowDef& r : AxisMomentRows(
             4, {"KTR7", "KTR8", "KTR9", "KTR10", "KTR11", "KTR12", "KTR13", "KTR14", "KTR15", "KTR16"}))
        d.rows.push_back(r);
    d.rows.push_back(FixedUnitRow(9, "LoadFactor", "LoadFactorMax", "--", "KTR17", "KTR18"));
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTR::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTR::TFrmKTR(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
