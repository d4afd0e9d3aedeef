#pragma once
// The KTL series form: the KT form for long strokes, one cushion list for every model, nine rows
// without an energy row, and a stroke list thinned after a unit change.
#include "series/engine/SeriesFormBase.h"

class TFrmKTL : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTL(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
