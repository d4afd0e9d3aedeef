#pragma once
// The RV6E series form: seven sizes; an air cushion, a light or heavy shock absorber or the
// machine's end stop at each end.
#include "series/engine/SeriesFormBase.h"

class TFrmRV6E : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV6E(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
