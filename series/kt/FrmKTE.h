#pragma once
// The KTE series form: the KT form with four cushions (KTE6 offers three), a work position and
// eleven series constants.
#include "series/engine/SeriesFormBase.h"

class TFrmKTE : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmKTE(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
