#pragma once
// The BHE series form: slide tables in four mountings with a wall angle, a working direction and
// rubber bumpers or shock absorbers, calculated in the program (BHECalc); the maximum speed must
// lie in the range the expression library answered for.
#include "series/engine/SeriesFormBase.h"

class TFrmBHE : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBHE(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
