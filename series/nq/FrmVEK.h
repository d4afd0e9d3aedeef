#pragma once
// The VEK series form: a compact cylinder with a plain rod lifting a load (overhangs Lx, Ly off the
// rod axis) or pushing it horizontally (overhang L along the rod); pressure, speed and load mass judged.
#include "series/engine/SeriesFormBase.h"

class TFrmVEK : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmVEK(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
