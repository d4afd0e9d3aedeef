#pragma once
// The RV4K series form, opened as RV4K or RV4KW: seven rodless sizes, a stroke adjuster at each end,
// thirteen series constants before the call and the minimum pressure after it, eleven judged rows.
// The RV skeleton is the engine's; this class holds the tables and the few variant rules.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4K : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4K(QWidget* parent = nullptr);

    static const series::SeriesDefinition& RV4KDefinition();
    QString HistoryKey() const override;

protected:
    std::vector<int> ListEntries(const series::InputDef& input, int modelIndex) const override;
    std::pair<QString, QString> ExplainKeys(const series::ResultRowDef& row) const override;
    std::pair<QString, QString> ExplainTexts(const series::ResultRowDef& row) const override;
};
