#pragma once
// The NQI series form: three guided cylinders whose allowable load the program calculates itself
// (NQICalc), vertical mounting first; four judged rows and the debug list.
#include "series/engine/SeriesFormBase.h"

class TFrmNQI : public series::TSeriesFormEngine {
    Q_OBJECT
public:
    explicit TFrmNQI(QWidget* parent = nullptr);

    static const series::SeriesDefinition& Declaration();
};

namespace series {
// The frame form of the NQ forms that calculate in the program (NQI, NQAY, NQAX): pressure, the
// stroke list, mean speed and the load with "..." (Tags 1 to 4, fields P, st, Va, m); nothing
// before a form finished its show; results in decimal fields of two decimals; the model text
// trimmed; the pressure, speed and load-mass rows 1, 2 and 4. The member adds its offsets, its
// calculation, its remaining rows and the rows' explanation keys.
SeriesDefinition InProgramFrameForm(const char* code, const moment::RecordDescription& record);
} // namespace series
