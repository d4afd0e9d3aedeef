#pragma once
// The LW6K series form: the LW6E form's pusher cylinders with a non-rotating rod. It adds the rod
// and guide options, the side offset L1 of the load and the load option, which locks the attachment
// at 0 and picks the carried-mass rating; four rows follow those choices.
#include "series/engine/SeriesFormBase.h"

class TFrmLW6K : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmLW6K(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};
