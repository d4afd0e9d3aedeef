#include "series/lw_bh/FrmLW4T.h"

#include "moment/records/LW4T.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    // The unit's stopper is not offered vertically.
    SeriesDefinition d = LWSlideUnitForm("LW4T", moment::lw4t::Record, {{}, {}, {}, {0, 2}, {}, {}});
    // One form for both model families: the titles name them both.
    d.title = {.panel = true, .from = "LW4T", .to = " LW4T/TT"};
    d.printTitle = QStringLiteral(" LW4T/TT Series");
    // The two LW4TT sizes share one stroke list.
    d.models = {{"LW4T10", 0}, {"LW4T15", 1}, {"LW4T20", 2}, {"LW4T25", 3}, {"LW4TT25", 4}, {"LW4TT32", 4}};
    // The first mounting starts again with the first cushion; the others keep the one chosen.
    InputDef cushion = CushionInput(2, false);
    cushion.resetsOnMounting = true;
    cushion.resetIn = {1};
    d.insertInputs("Lblxyz", {cushion});
    d.compositeLoad = {.offsetY = 105};
    d.init.calcStatus = 0;
    // Delta, the cushion's stopping distance, by the cushion chosen; mt is the moving mass of table,
    // piston and rod, for the energy and the lift.
    d.lookups = {{"Pmax2"}, {"D"}, {"mmax"}, {"A"}, {"Delta", "ks"}, {"mmax3"}, {"Emax"}, {"M1Max"}, {"M2Max"},
                 {"M3Max"}, {"mt"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW4T::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW4T::TFrmLW4T(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
