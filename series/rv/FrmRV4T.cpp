/*
 * Builds the RV4T definition from the RV4T preset with its own twelve stroke choices, 50 to 600 in
 * steps of 50. The "-Z" sizes share the model list, dropModelSuffix is set, and the titles name
 * both variants.
 */
#include "series/rv/FrmRV4T.h"

#include "moment/records/RV4T.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV4T::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV4TForm("RV4T", "RV4T", moment::rv4t::Record,
                                      {"50", "100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600"});
        d.policy.dropModelSuffix = true;
        d.titleCode = QStringLiteral("RV4T/RV4T-Z");
        d.printTitle = QStringLiteral("RV4T/RV4T-Z Series");
        // The smallest sizes take fewer adjusters: RV4T10 the bumper and the heavy shock absorber.
        d.models = {{"RV4T10", 0, {0, 3}}, {"RV4T16", 0, {1, 2, 4}}, {"RV4T20", 0, {1, 2, 3, 4}},
                    {"RV4T25-Z", 0, {1, 2, 3, 4}}, {"RV4T32-Z", 0, {1, 2, 3, 4}}, {"RV4T40-Z", 0, {1, 2, 3, 4}}};
        return d;
    }();
    return definition;
}

TFrmRV4T::TFrmRV4T(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
