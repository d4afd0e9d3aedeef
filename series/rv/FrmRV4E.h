#pragma once
// The RV4E series form: the plain sizes RV4E10 to RV4E100 and the "-Z" sizes RV4E25-Z to RV4E40-Z, which the catalogue and the library know by their plain names; its print title takes the Italian report layout in Italian.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4E : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4E(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
