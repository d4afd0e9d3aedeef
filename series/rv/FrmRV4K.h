#pragma once
// The RV4K series form, opened as RV4K or RV4KW, on which the RV form is told: seven rodless sizes, a
// stroke adjuster at each end, thirteen series constants before the call and the minimum pressure
// after it, eleven judged rows.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4K : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4K(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
