#include "series/kt/FrmKTV.h"

#include "moment/records/KTV.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = KTForm("KTV", moment::ktv::Record);
    ThreeDecimalLimits(d);
    d.init.tailText = QByteArrayLiteral("KTV");
    d.models = {{"KTV4", 0}, {"KTV6", 1}, {"KTV8", 2}};
    // Both cushions for every model; a model change keeps the one chosen. No work position.
    d.insertInputs("LblLxyz", {CushionInput(2, false)});
    d.lookups = {{"Vamax", "ks"}, {"Ea", "ks"}, {"Wmax1", "ks"}, {"A1"},    {"A2"},
                 {"A3"},          {"Mpmax"},    {"Mymax"},       {"Mrmax"}, {"Delta", "ks"},
                 {"BigD"}};

    // No energy row: the load-mass row is row 2. The layout spells the pressure row's hidden fields
    // its own way.
    d.rows = RowsWithoutEnergy("KTV", "Vamax");
    d.rows[0].hiddenMinName = "EdtMax0Min";
    d.rows[0].hiddenMaxName = "EdtMax0Max";
    return d;
}

} // namespace

const SeriesDefinition& TFrmKTV::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmKTV::TFrmKTV(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
