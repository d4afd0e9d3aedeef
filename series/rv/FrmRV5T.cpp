/*
 * Builds the RV5T definition from the RV5 preset with true as its flag and three sizes, none with
 * its own adjuster list. Its record comes from the RV5K records header.
 */
#include "series/rv/FrmRV5T.h"

#include "moment/records/RV5K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV5T::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV5Form("RV5T", moment::rv5t::Record, true);
        d.models = {{"RV5T16"}, {"RV5T25"}, {"RV5T40"}};
        return d;
    }();
    return definition;
}

TFrmRV5T::TFrmRV5T(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
