#include "series/rv/FrmRV6U.h"

#include "moment/records/RV6U.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

const SeriesDefinition& TFrmRV6U::Declaration() {
    static const SeriesDefinition definition = [] {
        constexpr int kAirCushion = 1;
        constexpr int kEndStop = 2;
        SeriesDefinition d = RVCushionForm("RV6U", moment::rv6u::Record, 2, kEndStop, 11);
        d.models = {{"RV6U16"}, {"RV6U20"}, {"RV6U25"}, {"RV6U32"}, {"RV6U40"}, {"RV6U50"}, {"RV6U63"}};
        // One kinetic energy for the air cushions; with end stops at both ends it is not judged, and
        // its explanation says why.
        d.rows.insert(d.rows.end() - 1,
                      {.number = 10, .field = "Energy", .max = RecordLimit("Ea"), .fixedUnit = "J",
                       .explainTitle = "RV6U19", .explainText = "RV6U20",
                       .shownWhen = {{{"Code1", kAirCushion}}, {{"Code2", kAirCushion}}}, .explainWhenHidden = true});
        d.explainVariants = {{.row = 10, .code = kEndStop, .allFieldsAre = {"Code1", "Code2"}, .text = "RV6U020"}};
        return d;
    }();
    return definition;
}

TFrmRV6U::TFrmRV6U(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
