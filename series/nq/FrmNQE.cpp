#include "series/nq/FrmNQE.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NQE.h"
#include "core/widgets/RichEditNew.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = CompactForm("NQE", moment::nqe::Record, 3);
    d.init.calcStatus = 0;   // model template and tail text: all zero
    // The two rod types of one bore share the stroke list of that bore.
    d.models = {
        {"NQEM20", 0}, {"NQEM25", 1}, {"NQEM32", 2}, {"NQEM40", 3}, {"NQEM50", 4},
        {"NQEL20", 0}, {"NQEL25", 1}, {"NQEL32", 2}, {"NQEL40", 3}, {"NQEL50", 4},
    };

    // A tip load in the horizontal and lateral mountings; an eccentric load with its eccentricity
    // in the vertical one.
    const std::vector<int> lateralLoad = {1, 2};
    const std::vector<int> vertical = {3};
    for (const InputDef& in : GuidedLoadInputs(KeyFilter::None))
        d.inputs.push_back(in);
    d.inputs.push_back({.label = "LBLap", .control = "CBap", .kind = InputKind::DropDownList, .languageItems = 2,
                        .record = RecordValue::ItemIndexPlusOne, .field = "RearPlate"});

    // All by model alone, in the order the library's contract lists them.
    for (const char* column : {"EMax", "d1", "T", "L1", "L2", "C1", "I1", "W1", "MJ", "Mf", "Mst", "L1_M", "L2_M",
                               "D", "H", "L2_MM", "Z", "AA", "AB", "C", "L2_L", "L0", "H1", "A", "WC", "WA", "M"})
        d.lookups.push_back({column});

    // Piston speed in every mounting; the tip load in the horizontal and lateral mountings, the
    // eccentric load in the vertical one. The layout spells the range fields each its own way.
    d.rows = {
        {.number = 1, .field = "Va", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("SpeedMax"),
         .commonPara = units::common::Speed, .schemeItem = 7, .explainTitle = "NQE1", .explainText = "NQE2", .nameLabelName = "LBlVaR",
         .rangeName = "EDTMax1"},
        {.number = 2, .field = "F", .decimals = 2, .max = RecordLimit("TipLoadMax"), .commonPara = units::common::Force,
         .schemeItem = 8, .explainTitle = "NQE3", .explainText = "NQE4", .nameLabelName = "LBLFHR",
         .rangeName = "EdTMax2", .modes = lateralLoad},
        {.number = 3, .field = "W", .decimals = 2, .max = RecordLimit("EccentricLoadMax"), .commonPara = units::common::Force,
         .schemeItem = 9, .explainTitle = "NQE5", .explainText = "NQE6", .nameLabelName = "LBLWHR",
         .rangeName = "EDTmax3", .modes = vertical},
    };
    d.valueLines = {GuidedDeflectionLine(10)};
    // Beyond the load chart (the library says so) there is no rated tip load.
    d.explainVariants = {{.row = 2, .anyFieldIs = {"TipLoadRated"}, .code = 0, .text = "NQE7"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQE::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQE::TFrmNQE(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}

void TFrmNQE::AfterShowRows() {
    // Beyond the load chart the tip-load row keeps value and verdict but shows no range.
    if (!(Field("TipLoadRated") > 0))
        if (const RowWidgets* r = RowWidgetsOf(2))
            r->range->clear();
}
