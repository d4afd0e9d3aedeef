/*
 * Builds the RV4E series definition once, from the RV4T preset with the shared long stroke list.
 * The "-Z" sizes share the model list with the plain sizes, dropModelSuffix is set, and both
 * titles name both variants. The braced list in each model entry names the adjusters that size
 * offers.
 */
#include "series/rv/FrmRV4E.h"

#include "moment/records/RV4E.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV4E::Declaration() {
    // A function-local static: the lambda runs only on the first call, and every later call
    // returns the same object.
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV4TForm("RV4E", "RV4E", moment::rv4e::Record, RVLongStrokes);
        d.policy.dropModelSuffix = true;
        d.titleCode = QStringLiteral("RV4E/RV4E-Z");
        d.printTitle = QStringLiteral("RV4E/RV4E-Z Series");
        // The smallest sizes take fewer adjusters; the largest only the air cushion.
        d.models = {{"RV4E10", 0, {0, 3, 4}},   {"RV4E16", 0, {1, 4}},       {"RV4E20", 0, {1, 2, 3, 4}},
                    {"RV4E25-Z", 0, {1, 2, 3, 4}}, {"RV4E32-Z", 0, {1, 2, 3, 4}}, {"RV4E40-Z", 0, {1, 2, 3, 4}},
                    {"RV4E50", 0, {1}},         {"RV4E63", 0, {1}},          {"RV4E80", 0, {1}},
                    {"RV4E100", 0, {1}}};
        return d;
    }();
    return definition;
}

TFrmRV4E::TFrmRV4E(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
