/*
 * Builds the RV5TT definition from the RV5 preset with true as its flag and three sizes, none with
 * its own adjuster list. Its record comes from the RV5K records header.
 */
#include "series/rv/FrmRV5TT.h"

#include "moment/records/RV5K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV5TT::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV5Form("RV5TT", moment::rv5tt::Record, true);
        d.models = {{"RV5TT16"}, {"RV5TT25"}, {"RV5TT40"}};
        return d;
    }();
    return definition;
}

TFrmRV5TT::TFrmRV5TT(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
