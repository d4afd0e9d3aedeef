#pragma once
// The RV6U series form: seven sizes, an air cushion or the machine's end stop at each end.
#include "series/engine/SeriesFormBase.h"

class TFrmRV6U : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV6U(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
