/*
 * Builds the RV4TT definition from the RV limits preset. It passes 2, seven stroke choices from
 * 200 to 2000 and false as the last flag, and lists two sizes.
 */
#include "series/rv/FrmRV4TT.h"

#include "moment/records/RV4TT.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV4TT::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RVLimitsForm("RV4TT", moment::rv4tt::Record, 2,
                                          {"200", "400", "600", "800", "1000", "1500", "2000"}, false);
        d.models = {{"RV4TT50"}, {"RV4TT63"}};
        return d;
    }();
    return definition;
}

TFrmRV4TT::TFrmRV4TT(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
