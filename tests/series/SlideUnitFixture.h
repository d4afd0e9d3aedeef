#pragma once
// A slide-unit form of six mountings (LW4D, LW4T) with a library that answers every row in range and
// keeps what it was sent.
#include "series/SeriesFixture.h"

namespace seriestest {

template <class TForm>
class SlideUnitFixture : public SeriesFormFixture<TForm> {
protected:
    using SeriesFormFixture<TForm>::SeriesFormFixture;

    // On the indicator: a short caption leaves the radio button's centre outside what it takes.
    void mounting(int index) {
        QWidget* radio = this->form->Mountings()[std::size_t(index)].radio;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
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
    void answerInRange() {
        series::SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            out = in;
            return MomentCallResult::Ok;
        };
    }
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }
    bool judged(int row) const { return !this->form->Row(row).verdict.isEmpty(); }

    moment::TMomentBlock sent{};
};

} // namespace seriestest
