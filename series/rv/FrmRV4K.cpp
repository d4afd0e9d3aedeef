/*
 * Builds the RV4K definition once, from the RV4K preset and the rv4k record, with seven sizes.
 * Only RV4K16 gives its own adjuster list, which leaves out 2. The other entries give only a name.
 */
#include "series/rv/FrmRV4K.h"

#include "moment/records/RV4K.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = RV4KForm("RV4K", moment::rv4k::Record);
    // The smallest size has no heavy shock absorber (adjuster name 2).
    d.models = {
        {"RV4K16", 0, {0, 1, 3}}, {"RV4K20"}, {"RV4K25"}, {"RV4K32"}, {"RV4K40"}, {"RV4K50"}, {"RV4K63"},
    };
    return d;
}

} // namespace

const SeriesDefinition& TFrmRV4K::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmRV4K::TFrmRV4K(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
