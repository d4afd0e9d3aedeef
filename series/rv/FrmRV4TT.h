#pragma once
// The RV4TT series form: two large rodless sizes with an air cushion or a shock absorber at each end; the speed row's explanation does not depend on them.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4TT : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4TT(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
