#pragma once
// The LW4D series form: slide units on a linear guide in six mountings. The mounting fixes the angle
// theta in mountings 1 to 4 and narrows the stop option in mountings 4 to 6; the kinetic-energy row
// belongs to the rubber bumpers alone.
#include "series/engine/SeriesFormBase.h"

class TFrmLW4D : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW4D(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
