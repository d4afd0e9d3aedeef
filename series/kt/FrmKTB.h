#pragma once
// The KTB series form (shown as "KTB-Z"): the model-list layout with three judged rows (pressure,
// mean speed, load mass) whose limits the calculation library returns, for a vertical and a
// horizontal mounting. The eccentricity input belongs to the horizontal mounting only.
#include "series/engine/SeriesFormBase.h"

class TFrmKTB : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTB(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
