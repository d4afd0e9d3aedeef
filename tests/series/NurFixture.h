#pragma once
// The NUR form on a program folder of the build (SeriesFixture.h), created and shown as its launcher
// does.
#include "series/SeriesFixture.h"
#include "series/nq/FrmNUR.h"

namespace nurtest {

class NurForm : public seriestest::SeriesFormFixture<TFrmNUR> {
protected:
    NurForm() : SeriesFormFixture("NUR", 35) {}

    // NUR16, horizontal, 0.5 MPa, stroke 30 mm, 200 mm/s, 0.3 kg, no end lock, L 20 mm: the first
    // worked example of the calculation library.
    void enterExample() {
        chooseModel(2);
        type("CBP", QStringLiteral("0.5"));
        choose("CBst", items("CBst").indexOf(QStringLiteral("30")));
        type("CBVa", QStringLiteral("200"));
        typeLoad(QStringLiteral("0.3"));
        choose("CBendLock", 0);
        type("CBL", QStringLiteral("20"));
    }
};

} // namespace nurtest
