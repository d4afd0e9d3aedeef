#pragma once
// The NQAH series form, sold as NQAH-Z: a plate cylinder in four mountings, the load lifted, carried
// beyond the plate or beside it, or (mode 4) transferred work stopped by the plate.
#include "series/engine/SeriesFormBase.h"

class TFrmNQAH : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQAH(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
