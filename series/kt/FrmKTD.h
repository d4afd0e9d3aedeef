#pragma once
// The KTD series form: the KT form with four models, one cushion, a work position that selects a
// constant and seven series constants; limits read with three decimals.
#include "series/engine/SeriesFormBase.h"

class TFrmKTD : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTD(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
