#pragma once
// The LW4N-Z series form: long-stroke slide units in four mountings with an intermediate-stop
// method and a cushion type, calculated in the program (LW4NZCalc); explanation labels LabIntor<n>.
#include "series/engine/SeriesFormBase.h"

class TFrmLW4N_Z : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW4N_Z(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
