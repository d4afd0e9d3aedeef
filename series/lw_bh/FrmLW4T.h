#pragma once
// The LW4T series form, whose model list also holds the LW4TT sizes: the LW4D slide unit with a
// cushion (rubber bumper or shock absorber) whose stopping distance sets the stop's force. Only the
// vertical mounting narrows the stop option, so the energy row also exists on an incline.
#include "series/engine/SeriesFormBase.h"

class TFrmLW4T : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW4T(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
