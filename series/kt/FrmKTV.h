#pragma once
// The KTV series form: the KT form without a work position or an energy row; the cushion picks the
// speed maximum and the energy the load mass may carry.
#include "series/engine/SeriesFormBase.h"

class TFrmKTV : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTV(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
