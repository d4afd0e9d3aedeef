#pragma once
// The LW4R series form: slide units in eight mountings, the load on the table (mounting 1) or held at
// the end plate with a reach L0. The mounting fixes theta except on an incline; the end cushion offered
// follows the size; the stroke row belongs to the table-top load, the pushed-mass row to pushing a work.
#include "series/engine/SeriesFormBase.h"

class TFrmLW4R : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW4R(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
