/*
 * Builds the LW4D definition on the LW slide-unit preset, in which the stop option is narrowed in
 * mountings 4 to 6. It adds three sizes with stroke lists 0 to 2, a composite-load offset and the
 * record columns to look up, and builds it once for every form.
 */
#include "series/lw_bh/FrmLW4D.h"

#include "moment/records/LW4D.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    // Lifting (vertical, inclined) leaves the rubber bumpers out.
    SeriesDefinition d = LWSlideUnitForm("LW4D", moment::lw4d::Record, {{}, {}, {}, {0, 2}, {0, 2}, {0, 2}});
    d.models = {{"LW4D10", 0}, {"LW4D15", 1}, {"LW4D25", 2}};
    d.compositeLoad = {.offsetY = 118};
    // Each lookup names only its record column.
    d.lookups = {{"Pmax2"}, {"m123"}, {"D"}, {"m4"}, {"Emax"}, {"M1Max"}, {"M2Max"}, {"M3Max"}, {"mt"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmLW4D::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmLW4D::TFrmLW4D(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
