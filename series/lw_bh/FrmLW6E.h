#pragma once
// The LW6E series form, on which the LW form is told, serving the LW6E and LW6E-Z buttons: pusher
// cylinders with a rod-end attachment, mounted horizontally, vertically or on an incline; the
// library reports whether it calculated and the range the attachment's reach L0 may take.
#include "series/engine/SeriesFormBase.h"

class TFrmLW6E : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW6E(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
