/*
 * Builds the RV4EZ1 definition from the RV4T preset, passing RV4E as the preset's second name. It
 * then gives the form its own table RV4E_Z1, its own titles and its own history key. Unlike RV4E,
 * it does not set dropModelSuffix.
 */
#include "series/rv/FrmRV4EZ1.h"

#include "moment/records/RV4E.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV4EZ1::Declaration() {
    static const SeriesDefinition definition = [] {
        SeriesDefinition d = RV4TForm("RV4EZ1", "RV4E", moment::rv4e::Record, RVLongStrokes);
        d.table = QStringLiteral("RV4E_Z1");
        d.titleCode = QStringLiteral("RV4E-Z1");
        d.printTitle = QStringLiteral("RV4E-Z1 Series");
        d.historyKey = QStringLiteral("RV4E-Z1");
        // The list positions decide the adjusters, as in RV4E.
        d.models = {{"RV4E25-Z1", 0, {0, 3, 4}}, {"RV4E32-Z1", 0, {1, 4}}, {"RV4E40-Z1", 0, {1, 2, 3, 4}}};
        return d;
    }();
    return definition;
}

TFrmRV4EZ1::TFrmRV4EZ1(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
