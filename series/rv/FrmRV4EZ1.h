#pragma once
// The RV4EZ1 series form: the RV4E form for the "-Z1" sizes, which keep their full names in their own table and reach the library under the RV4E key; one instance is made hidden at start-up.
#include "series/engine/SeriesFormBase.h"

class TFrmRV4EZ1 : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmRV4EZ1(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
