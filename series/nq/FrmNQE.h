#pragma once
// The NQE series form, on which the compact form is told: guided cylinders with two guide rods, two
// rod types by five bores, three mountings; a tip load for the horizontal and lateral mountings, an
// eccentric load with its eccentricity for the vertical one, and the guide-rod deflection shown
// without a verdict.
#include "series/engine/SeriesFormBase.h"

class TFrmNQE : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQE(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();

protected:
    void AfterShowRows() override;
};
