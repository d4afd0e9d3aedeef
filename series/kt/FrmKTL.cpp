#include "series/kt/FrmKTL.h"

#include "moment/records/KTL.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTL", moment::ktl::Record);
    ThreeDecimalLimits(d);
    d.init.tailText = QByteArrayLiteral("KTL");
    // One stroke list per model; after a stroke unit change the refilled list loses these positions.
    d.models = {{"KTL8", 0, {}, {6, 7, 8, 9, 10}},
                {"KTL12", 1, {}, {0, 6, 7, 8, 9, 10}},
                {"KTL16", 2, {}, {0, 1, 8, 9, 10, 11}},
                {"KTL20", 3, {}, {0, 1, 2, 10, 11}},
                {"KTL25", 4, {}, {0, 1, 2}}};
    d.input("CBst")->fixedItems = {"25", "50", "75", "100", "125", "150"};
    // Both cushions for every model; a model change keeps the one chosen. No work position.
    d.insertInputs("LblLxyz", {CushionInput(2, false)});
    d.lookups = {{"wmax"}, {"A1"}, {"A2"}, {"B1"}, {"Mpmax"}, {"Mymax"}, {"Mrmax"}, {"Delta", "ks"}, {"BigD"}};

    // No energy row: the load-mass row is row 2. The layout spells the pressure row's hidden fields
    // its own way.
    d.rows = RowsWithoutEnergy("KTL", "SpeedMax");
    d.rows[0].hiddenMinName = "EdtMax0Min";
    d.rows[0].hiddenMaxName = "EdtMax0Max";
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTL::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTL::TFrmKTL(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
