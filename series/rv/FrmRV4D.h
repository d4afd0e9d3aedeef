#pragma once
// The RV4D series form, opened as RV4D or RV4DW: the RV4K form on the double-guided carriage, with its
// own catalogue and key.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4D : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4D(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
