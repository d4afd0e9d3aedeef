#pragma once
// The RV4T series form: the plain sizes RV4T10 to RV4T20 and the "-Z" sizes RV4T25-Z to RV4T40-Z, which the catalogue and the library know by their plain names.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4T : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4T(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
