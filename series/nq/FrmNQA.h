#pragma once
// The NQA series form, sold as NQA-Z: the transfer form in ten bores and two bearings, with a cushion
// whose choice changes the stroke list; the stopper mounting offers the slide-bearing models only.
#include "series/engine/SeriesFormBase.h"

class TFrmNQA : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQA(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
