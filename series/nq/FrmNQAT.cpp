#include "series/nq/FrmNQAT.h"

#include "moment/records/NQAT.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = TransferForm("NQAT", moment::nqat::Record);
    // Both models in every mounting; the stopper has strokes of its own.
    d.models = {{.name = "NQAT50", .strokeByMounting = {0, 0, 1}}, {.name = "NQAT80", .strokeByMounting = {0, 0, 1}}};
    d.input("CBst")->resetsOnMounting = true;
    // Constants by model; the moving parts and the moment rating by stroke.
    for (const char* column :
         {"Ea", "BigD", "Smalld", "L0", "mh1", "M1", "M2", "FA", "AL", "M3", "FC", "E0", "Pitch"})
        d.lookups.push_back({column});
    for (const char* column : {"mk", "Wa", "A", "B", "FB"})
        d.lookups.push_back({column, "st"});
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQAT::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQAT::TFrmNQAT(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
