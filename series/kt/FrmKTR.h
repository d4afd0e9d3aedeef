#pragma once
// The KTR series form (sold as KTR/KTRJ): the KT form with three cushions offered by size, the
// stroke qualifying the arm and the allowable moments, and a stroke list thinned after a unit change.
#include "series/engine/SeriesFormBase.h"

class TFrmKTR : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTR(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
