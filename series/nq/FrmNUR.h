#pragma once
// The NUR series form, on which the frame form is told: seven compact cylinders, an end-lock option
// that selects the minimum pressure, two mountings with their own overhang inputs, three judged rows.
#include "series/engine/SeriesFormBase.h"

class TFrmNUR : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNUR(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
