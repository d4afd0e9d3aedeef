#pragma once
// The NQAY series form: eighteen guided cylinders (slide bearings or ball bushings) whose allowable
// load the program calculates itself (NQAYCalc), with the NQAK pictures; five judged rows, the
// moment row in vertical mounting only, and the debug list.
#include "series/engine/SeriesFormBase.h"

class TFrmNQAY : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQAY(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};

namespace series {
// The NQAY form without its models and calculation, which the NQAX form shares: the in-program
// frame with the offsets L1 and L2 (composite-load axes), the NQAK pictures, the energy (J) and
// moment (Nm, vertical only) rows and the explanation keys "NQAY1" to "NQAY10".
SeriesDefinition NQAYForm(const char* code, const moment::RecordDescription& record);
} // namespace series
