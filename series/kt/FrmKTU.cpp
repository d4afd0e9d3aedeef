#include "series/kt/FrmKTU.h"

#include "moment/records/KTU.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTU", moment::ktu::Record);
    ThreeDecimalLimits(d);
    d.init.tailText = QByteArrayLiteral("KTU");
    // The two smaller models have no air cushion (option 2); after a stroke unit change their refilled
    // lists lose these positions.
    d.models = {{"KTU6", 0, {0, 2}, {4, 5, 6, 7}}, {"KTU8", 1, {0, 2}, {6, 7}}, {"KTU12", 2}};
    d.input("CBst")->fixedItems = {"50", "100", "150", "200"};
    d.input("cbAVGV")->fixedItems = {"50", "100", "200", "300", "400"};
    d.insertInputs("LblLxyz", {CushionInput(3, true)});
    d.lookups = {{"Vamax", "ks"}, {"Ea", "ks"}, {"Wmax1"}, {"A1"},    {"A2"},
                 {"A3"},          {"Mpmax"},    {"Mymax"}, {"Mrmax"}, {"Delta", "ks"},
                 {"BigD"}};

    // The narrowest pressure band of the family; no energy row, so the load-mass row is row 2.
    d.rows = RowsWithoutEnergy("KTU", "Vamax", 0.2, 0.55);
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTU::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTU::TFrmKTU(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
