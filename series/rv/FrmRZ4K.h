#pragma once
// The RZ4K series form: three sizes with an air cushion or a shock absorber at each end, strokes up to 1000 mm and mean speeds up to 500 mm/s.
#include "series/engine/SeriesFormBase.h"

class TFrmRZ4K : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRZ4K(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
