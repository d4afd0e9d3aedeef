#pragma once
// The RV5T series form: the RV5 form with three sizes, each with all three adjusters, strokes up to 600 mm.
#include "series/engine/SeriesFormBase.h"

class TFrmRV5T : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV5T(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
