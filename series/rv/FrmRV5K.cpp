/*
 * Builds the RV5K definition from the RV5 preset with false as its flag. RV5K16 lists adjusters 0
 * and 1, and the other two sizes give only a name.
 */
#include "series/rv/FrmRV5K.h"

#include "moment/records/RV5K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV5K::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV5Form("RV5K", moment::rv5k::Record, false);
        d.models = {{"RV5K16", 0, {0, 1}}, {"RV5K25"}, {"RV5K40"}};
        return d;
    }();
    return definition;
}

TFrmRV5K::TFrmRV5K(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
