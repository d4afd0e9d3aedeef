#pragma once
// The RV5TT series form: the RV5 form with three sizes, each with all three adjusters, strokes up to 600 mm.
#include "series/engine/SeriesFormBase.h"

class TFrmRV5TT : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV5TT(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
