#pragma once
// The KTU series form: the KT form with the narrow pressure band 0.2 to 0.55 MPa, three cushions
// offered by size and a stroke list thinned after a unit change.
#include "series/engine/SeriesFormBase.h"

class TFrmKTU : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTU(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
