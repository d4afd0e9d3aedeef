#pragma once
// The RV5K series form: the RV5 form with three sizes; the smallest takes no heavy shock absorber (adjuster name 2).
#include "series/engine/SeriesFormBase.h"

class TFrmRV5K : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV5K(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
