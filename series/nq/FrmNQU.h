#pragma once
// The NQU series form: a miniature guided cylinder in two sizes, lifting its load (overhang L) or
// carrying it horizontally (L1 along, L2 across the stroke); pressure, speed, load mass and the
// kinetic energy judged.
#include "series/engine/SeriesFormBase.h"

class TFrmNQU : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQU(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
