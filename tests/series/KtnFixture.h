#pragma once
// The KTN form on a program folder of the build (SeriesFixture.h), created and shown as its launcher
// does.
#include "series/SeriesFixture.h"
#include "series/kt/FrmKTN.h"

namespace ktntest {

class KtnForm : public seriestest::SeriesFormFixture<TFrmKTN> {
protected:
    KtnForm() : SeriesFormFixture("KTN", 1) {}
};

} // namespace ktntest
