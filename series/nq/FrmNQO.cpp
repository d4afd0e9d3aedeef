#include "series/nq/FrmNQO.h"

#include "core/units/CommonParameters.h"

#include "moment/records/NQO.h"
#include "series/engine/FamilyPresets.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = CompactForm("NQO", moment::nqo::Record, 3);
    d.init.modelTemplate = "NQO";
    d.init.tailText = "NQO";
    // Every numeric combo takes the decimal separator in use only.
    d.inputs = PressureAndSpeed(KeyFilter::Separator);
    for (const InputDef& in : GuidedLoadInputs(KeyFilter::Separator))
        d.inputs.push_back(in);
    d.inputs.push_back({.label = "LBLInout", .control = "CBINOut", .kind = InputKind::DropDownList,
                        .languageItems = 2, .record = RecordValue::ItemIndexPlusOne, .field = "UseDirection"});
    // The two rod types of one bore share the stroke list of that bore.
    d.models = {
        {"NQOM20", 0}, {"NQOM25", 1}, {"NQOM32", 2}, {"NQOM40", 3},
        {"NQOM50", 4}, {"NQOM63", 5}, {"NQOM80", 6}, {"NQOM100", 7},
        {"NQOL20", 0}, {"NQOL25", 1}, {"NQOL32", 2}, {"NQOL40", 3},
        {"NQOL50", 4}, {"NQOL63", 5}, {"NQOL80", 6}, {"NQOL100", 7},
    };

    for (const char* column : {"EMax", "d1", "d2", "st", "Vamax", "Z", "AA", "AB", "T", "L1", "L2", "C1", "I1",
                               "W1", "Mj", "Mst", "C", "L2_L", "L0", "H1", "A", "WC", "WA", "L2_M", "L1_M", "D",
                               "H", "M"})
        d.lookups.push_back({column});
    // A stroke the catalogue does not build gives no results at all.
    d.noResults = {.field = "Validity", .message = "NQOE2"};

    const std::vector<int> lateralLoad = {1, 2};
    const std::vector<int> vertical = {3};
    d.rows = {
        {.number = 1, .field = "Va", .decimals = 2, .min = RecordLimit("SpeedMin"), .max = RecordLimit("Vamax"),
         .commonPara = units::common::Speed, .schemeItem = 7, .explainTitle = "NQO1", .explainText = "NQO2",
         .hiddenMinName = "EDtMax1Min", .hiddenMaxName = "EDtMax1Max", .nameLabelName = "LBlVaR"},
        // The energy limit is converted like any other, so it always stands in the row's unit.
        {.number = 2, .field = "Energy", .decimals = 2, .max = RecordLimit("EMax"),
         .commonPara = units::common::Energy, .schemeItem = 8, .explainTitle = "NQO3", .explainText = "NQO4",
         .nameLabelName = "LblER"},
        {.number = 3, .field = "F", .decimals = 2, .max = RecordLimit("TipLoadMax"), .commonPara = units::common::Force,
         .schemeItem = 9, .explainTitle = "NQO7", .explainText = "NQO8", .hiddenMinName = "EdtMax3Min",
         .hiddenMaxName = "EdtMax3max", .nameLabelName = "LBLFHR", .modes = lateralLoad},
        {.number = 4, .field = "W", .decimals = 2, .max = RecordLimit("EccentricLoadMax"),
         .commonPara = units::common::Force, .schemeItem = 10, .explainTitle = "NQO9", .explainText = "NQO10",
         .hiddenMinName = "EdtMax4min", .hiddenMaxName = "EdtMax4max", .nameLabelName = "LBLWHR", .modes = vertical},
    };
    d.valueLines = {GuidedDeflectionLine(11)};
    // Hung vertically, the energy is taken with the load's weight behind it.
    d.explainVariants = {{.row = 2, .mountings = {3}, .title = "NQO5", .text = "NQO6"}};
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQO::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQO::TFrmNQO(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
