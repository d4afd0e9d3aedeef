#pragma once
// The NQAX series form: the NQAY form with ten twin-bore guided cylinders, stroke lists by size and
// its own calculation (NQAXCalc).
#include "series/engine/SeriesFormBase.h"

class TFrmNQAX : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQAX(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
