#pragma once
// The LWA/LWO series form, on which the four-orientation form is told: slide tables on a linear guide
// in four orientations; pressure, speed, load mass, the guide's moments and its load factor.
#include "series/engine/SeriesFormBase.h"

class TFrmLWA : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLWA(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};
