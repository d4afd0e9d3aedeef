#pragma once
// The BHL and BH7P series forms: slide tables whose table runs out with the stroke, in four
// orientations, with a mounting type (BH7P also a cushion); pressure, speed, load mass, the guide's
// three moments and the stop's energy.
#include "series/engine/SeriesFormBase.h"

class TFrmBHL : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBHL(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};

class TFrmBH7P : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBH7P(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};
