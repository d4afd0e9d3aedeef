#pragma once
// The KTN form on a program folder of the build (SeriesFixture.h), created and shown as its launcher
// does.
#include "series/SeriesFixture.h"
#include "series/kt/FrmKTN.h"

namespace ktntest {

class KtnForm : public seriestest::SeriesFormFixture<TFrmKTN> {
protected:
    KtnForm() : SeriesFormFixture("KTN", 1) {}

    // The inputs of a calculation that prints: KTN12 at 0.5 MPa, 200 mm/s, 1.5 kg and Lx 10 mm.
    void enterPrintableInputs() {
        chooseModel(2);
        type("CBPress", QStringLiteral("0.5"));
        type("cbAVGV", QStringLiteral("200"));
        typeLoad(QStringLiteral("1.5"));
        type("CBLx", QStringLiteral("10"));
    }
};

} // namespace ktntest
