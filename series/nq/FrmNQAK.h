#pragma once
// The NQAK series form, sold as NQAK-Z: a compact plate cylinder lifting or carrying its load, with a
// cushion whose choice changes the stroke list, and the moment row in the vertical mounting.
#include "series/engine/SeriesFormBase.h"

class TFrmNQAK : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQAK(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
