#pragma once
// The RV6D series form: four sizes, three adjusters for every size, strokes up to 2000 mm.
#include "series/engine/SeriesFormBase.h"

class TFrmRV6D : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV6D(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
