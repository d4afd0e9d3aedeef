#pragma once
// A slide-unit form of six mountings (LW4D, LW4T) and the conditions their tests enter.
#include "series/SeriesFixture.h"

namespace seriestest {

template <class TForm>
class SlideUnitFixture : public SeriesFormFixture<TForm> {
protected:
    using SeriesFormFixture<TForm>::SeriesFormFixture;

    // 0.5 MPa, stroke 50, 200 mm/s, 1 kg at 20, 10, 10 mm on the model chosen (30 degrees where the
    // angle is free).
    void enterConditions(int model = 1) {
        this->chooseModel(model);
        this->type("CBPress", QStringLiteral("0.5"));
        this->chooseText("CBSt", QStringLiteral("50"));
        this->type("CBVa", QStringLiteral("200"));
        this->typeLoad(QStringLiteral("1"));
        if (this->combo("CBTheta")->isEnabled())
            this->type("CBTheta", QStringLiteral("30"));
        this->type("CBLx", QStringLiteral("20"));
        this->type("CBLy", QStringLiteral("10"));
        this->type("CBLz", QStringLiteral("10"));
    }
    bool judged(int row) const { return !this->form->Row(row).verdict.isEmpty(); }
};

} // namespace seriestest
