#pragma once
// The BHN-kind series forms: compact guided cylinders in two mountings whose allowable load mass
// comes from the guide class the stroke and the overhang reach. BHN is told in full; BHNJ lets the
// library return the allowable load; BHN2 (fixed series 47) shows BHN's pictures and texts and lists
// the record in its debug memo.
#include "series/engine/SeriesFormBase.h"

class TFrmBHN : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBHN(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};

class TFrmBHNJ : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBHNJ(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};

class TFrmBHN2 : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmBHN2(QWidget* parent = nullptr);
    static const series::SeriesDefinition& Declaration();
};
