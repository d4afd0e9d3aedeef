#pragma once
// The NQO series form: the NQE guided cylinder in eight bores, with a use-direction option, the
// stroke-end energy judged, and results only when the library accepts the stroke.
#include "series/engine/SeriesFormBase.h"

class TFrmNQO : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQO(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
