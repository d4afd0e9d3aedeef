#pragma once
// The NQAT series form: the transfer form in two bores, the strokes of the stopper mounting apart,
// every pressure and speed limit from the library.
#include "series/engine/SeriesFormBase.h"

class TFrmNQAT : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQAT(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
