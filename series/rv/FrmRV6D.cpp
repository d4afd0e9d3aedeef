/*
 * Builds the RV6D definition from the RV limits preset, passing 3, the shared long stroke list and
 * true as the last flag, for four sizes.
 */
#include "series/rv/FrmRV6D.h"

#include "moment/records/RV6D.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV6D::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RVLimitsForm("RV6D", moment::rv6d::Record, 3, RVLongStrokes, true);
        d.models = {{"RV6D16"}, {"RV6D25"}, {"RV6D40"}, {"RV6D63"}};
        return d;
    }();
    return definition;
}

TFrmRV6D::TFrmRV6D(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
