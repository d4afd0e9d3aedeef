#include "series/nq/FrmNQAX.h"

#include "series/nq/FrmNQAY.h"
#include "series/nq/NQAXCalc.h"

using namespace series;

namespace {

SeriesDefinition makeDefinition() {
    SeriesDefinition d = NQAYForm("NQAX", nq::nqax::Record);
    // Three stroke lists by size: a model change rebuilds the list and keeps the stroke it still has.
    d.models = {{"NQAXM12", 0}, {"NQAXM16", 0}, {"NQAXM20", 1}, {"NQAXM25", 1}, {"NQAXM32", 2},
                {"NQAXM40", 2}, {"NQAXM50", 2}, {"NQAXM63", 2}, {"NQAXM80", 2}, {"NQAXM100", 2}};
    d.calculation = {.reset = nq::nqax::Reset, .calculate = nq::nqax::Calculate,
                     .debugFields = nq::nqax::DebugFields()};
    d.keptFields = nq::nqax::KeptFields();
    // Every constant by model alone.
    for (const char* column : {"A", "B", "C", "Imax", "Vmax", "r", "D", "Ea"})
        d.lookups.push_back({column});
    return d;
}

} // namespace

const SeriesDefinition& TFrmNQAX::Declaration() {
    static const SeriesDefinition definition = makeDefinition();
    return definition;
}

TFrmNQAX::TFrmNQAX(QWidget* parent) : TSeriesFormEngine(Declaration(), parent) {}
