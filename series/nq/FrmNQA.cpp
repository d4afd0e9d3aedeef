#include "series/nq/FrmNQA.h"

#include "moment/records/NQA.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = TransferForm("NQA", moment::nqa::Record);
    // Sold as NQA-Z: titles, files and model names say so; the catalogue and the library do without.
    // The code as sold is put in with a blank before it, so the titles begin with one.
    d.title = {.panel = true, .from = "NQA", .to = " NQA-Z"};
    d.historyKey = QStringLiteral("NQA-Z");
    d.printTitle = QStringLiteral(" NQA-Z Series");
    d.recordDropsSuffix = "-Z";
    static const char* const radios[] = {"RBMS1", "RBMS2", "RBMS3"};
    for (std::size_t i = 0; i < d.mountings.size(); ++i)
        d.mountings[i].radio = radios[i];
    d.mountings[2].modelCount = 10;   // the stopper: slide bearings only

    // The cushion (1 rubber bumper, 2 air cushion, 3 shock absorber; bore 12 has no air cushion);
    // the air cushion of bores 16 and 80/100 and the shock absorber of 20/25 take other strokes.
    InputDef cushion = CushionInput(3, true);
    cushion.keepChoice = true;
    cushion.modes = {1, 2};
    d.insertInputs("LblInOut", {cushion});
    d.strokeChoice = "CBKs";
    d.strokeChoiceItem = 1;
    d.input("CBst")->resetsOnMounting = true;
    const auto model = [](const char* name, int variant, int withChoice, int stopper) {
        return ModelDef{.name = name, .strokeVariant = variant,
                        .listEntries = std::string(name).find("12-") != std::string::npos ? std::vector<int>{0, 2}
                                                                                           : std::vector<int>{},
                        .strokeChoiceVariant = withChoice, .strokeByMounting = {-1, -1, stopper}};
    };
    d.models = {model("NQAM12-Z", 0, -1, 5),  model("NQAM16-Z", 0, 1, 5),  model("NQAM20-Z", 2, 3, 6),
                model("NQAM25-Z", 2, 3, 6),   model("NQAM32-Z", 3, -1, 7), model("NQAM40-Z", 3, -1, 7),
                model("NQAM50-Z", 3, -1, 7),  model("NQAM63-Z", 3, -1, 7), model("NQAM80-Z", 3, 4, 7),
                model("NQAM100-Z", 3, 4, 7),  model("NQAL12-Z", 0, -1, 5), model("NQAL16-Z", 0, 1, 5),
                model("NQAL20-Z", 2, 3, 6),   model("NQAL25-Z", 2, 3, 6),  model("NQAL32-Z", 3, -1, 7),
                model("NQAL40-Z", 3, -1, 7),  model("NQAL50-Z", 3, -1, 7), model("NQAL63-Z", 3, -1, 7),
                model("NQAL80-Z", 3, 4, 7),   model("NQAL100-Z", 3, 4, 7)};

    // In record order; the cushion changes the lowest pressure, the energy taken and the moving parts.
    d.lookups = {{"Pmin", "ks"}, {"Vmax"}, {"mk", "st", false, "ks"}, {"Ea", "ks"}, {"BigD"}, {"Smalld"}, {"r"},
                 {"Wa", "st"}, {"A", "st"}, {"B", "st"}, {"C", "st"}, {"L0"}, {"mh1"}, {"M1"}, {"FB", "st"},
                 {"M2"}, {"FA"}, {"AL"}, {"M3"}, {"FC"}, {"E0"}, {"Vhmax"}, {"Pitch"}};
    // The lowest pressure and the speed limits come from the catalogue here.
    d.rows[0].min = RecordLimit("Pmin");
    d.rows[1].max = RecordLimit("Vmax");
    d.rows[5].max = RecordLimit("Vhmax");
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQA::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQA::TFrmNQA(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
