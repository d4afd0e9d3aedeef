#pragma once
// The KTN series form, on which the KT form is told: six models, a work-position list that selects a
// constant, nine series constants, ten judged rows. Everything it does is the engine's.
#include "series/engine/SeriesFormBase.h"

class TFrmKTN : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTN(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
