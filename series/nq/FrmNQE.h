#pragma once
// The NQE series form: guided cylinders with two guide rods, two rod types by five bores, three
// mountings. A compact-layout member: a tip load for the horizontal and lateral mountings, an
// eccentric load with its eccentricity for the vertical one, and the guide-rod deflection shown
// without a verdict. Only its tables and three small hooks live here.
#include "series/engine/SeriesFormBase.h"

class TFrmNQE : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQE(QWidget* parent = nullptr);

    static const series::SeriesDefinition& NQEDefinition();

    void SBGravityClick() override;

protected:
    std::pair<QString, QString> ExplainKeys(const series::ResultRowDef& row) const override;
    void AfterShowRows() override;
};
