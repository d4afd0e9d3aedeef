/*
 * Builds the RZ4K definition from the RV limits preset with ten strokes, from 100 to 1000. It then
 * narrows the cbAVGV input to three fixed choices, 100, 300 and 500, for three sizes.
 */
#include "series/rv/FrmRZ4K.h"

#include "moment/records/RZ4K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRZ4K::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RVLimitsForm("RZ4K", moment::rz4k::Record, 2,
                                          {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}, true);
        d.input("cbAVGV")->fixedItems = {"100", "300", "500"};
        d.models = {{"RZ4K25"}, {"RZ4K32"}, {"RZ4K40"}};
        return d;
    }();
    return definition;
}

TFrmRZ4K::TFrmRZ4K(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
