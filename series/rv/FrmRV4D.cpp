#include "series/rv/FrmRV4D.h"

#include "moment/records/RV4D.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = RV4KForm("RV4D", moment::rv4d::Record);
    // As in RV4K, the smallest size takes no heavy shock absorber (adjuster name 2).
    d.models = {
        {"RV4D16", 0, {0, 1, 3}}, {"RV4D20"}, {"RV4D25"}, {"RV4D32"}, {"RV4D40"}, {"RV4D50"}, {"RV4D63"},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmRV4D::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmRV4D::TFrmRV4D(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
