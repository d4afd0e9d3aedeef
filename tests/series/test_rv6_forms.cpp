// The RV6U and RV6E forms' own rules, with the real catalogue and library: the end cushions decide
// which of the energy and deceleration rows is judged (an empty energy row still explains itself), and
// the collision deceleration is read through its unit button like any input (the documented examples:
// the conformance suite).
#include "series/SeriesFixture.h"
#include "series/rv/FrmRV6E.h"
#include "series/rv/FrmRV6U.h"

#include "core/dialogs/FrmMsg.h"
#include "moment/records/RV6U.h"

#include <QAbstractButton>

namespace {

template <class TForm>
class Rv6Fixture : public seriestest::SeriesFormFixture<TForm> {
protected:
    Rv6Fixture(const char* code, int seriesId) : seriestest::SeriesFormFixture<TForm>(code, seriesId) {}
    using seriestest::SeriesFormFixture<TForm>::type;
    using seriestest::SeriesFormFixture<TForm>::typeLoad;
    using seriestest::SeriesFormFixture<TForm>::widget;
    using seriestest::SeriesFormFixture<TForm>::msg;

    void conditions(const char* deceleration) {
        type("CBPress", QStringLiteral("0.5"));
        type("cbAVGV", QStringLiteral("300"));
        typeLoad(QStringLiteral("2"));
        type("CBCollisionSpeed", QLatin1String(deceleration));
    }
    void explain(int row, const char* title, const char* text) {
        QTest::mouseClick(widget(qPrintable(QStringLiteral("SBShuoming%1").arg(row))), Qt::LeftButton);
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->Lblmsg->text(), msg(title));
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(text));
    }
};

class Rv6uForm : public Rv6Fixture<TFrmRV6U> {
protected:
    Rv6uForm() : Rv6Fixture("RV6U", 20) {}
};

class Rv6eForm : public Rv6Fixture<TFrmRV6E> {
protected:
    Rv6eForm() : Rv6Fixture("RV6E", 21) {}
};

TEST_F(Rv6uForm, CushionsChooseTheJudgedRows) {
    // RV6U16 with 2 kg: the coupling holds 180 / (2.25 x 9.8) = 8.16 G.
    const struct {
        int left, right;   // entries: 0 air cushion, 1 end stop
        const char* deceleration;
        bool energy, collision;   // row judged
        const char* collisionVerdict;
    } cases[] = {
        {0, 0, "30", true, false, nullptr},   // the stops' deceleration plays no part
        {1, 1, "5", false, true, "in"},
        {0, 1, "5", true, true, "in"},
        {1, 0, "30", true, true, "out"},
    };
    chooseModel(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right << " " << c.deceleration);
        conditions(c.deceleration);
        choose("CBSt1", c.left);
        choose("CBSt2", c.right);
        calculate();
        ASSERT_FALSE(form->Row(1).verdict.isEmpty());
        EXPECT_EQ(!form->Row(10).verdict.isEmpty(), c.energy);
        EXPECT_EQ(widget("LblName10")->isEnabled(), c.energy);
        EXPECT_EQ(!form->Row(11).verdict.isEmpty(), c.collision);
        EXPECT_EQ(widget("LblName11")->isEnabled(), c.collision);
        if (c.collision) {
            EXPECT_EQ(form->Row(11).verdict, QLatin1String(c.collisionVerdict) == "in" ? InRangeText : OutRangeText);
        } else {
            EXPECT_FALSE(form->Row(11).explainEnabled);
        }
        if (!c.energy) {
            // Two end stops: no energy to judge, and the button says so.
            ASSERT_TRUE(form->Row(10).explainEnabled);
            explain(10, "RV6U19", "RV6U020");
        }
        if (c.collision && form->Row(11).outOfRange)
            explain(11, "RV6U21", "RV6U22");
    }
}

TEST_F(Rv6uForm, DecelerationIsReadThroughItsUnitButton) {
    chooseModel(2);
    conditions("10");
    choose("CBSt1", 1);
    EXPECT_EQ(button("SBCollisionSpeed")->text(), QStringLiteral("G"));
    QTest::mouseClick(button("SBCollisionSpeed"), Qt::LeftButton);
    EXPECT_EQ(button("SBCollisionSpeed")->text(), QString::fromUtf8("m/s\u00B2"));
    const double shown = combo("CBCollisionSpeed")->currentText().toDouble();
    EXPECT_NEAR(shown, 98.0665, 0.5) << "the same deceleration in m/s2";
    calculate();
    // The library gets G, and row 11 shows G whatever the input's unit.
    const double sent = form->Record().Double(moment::rv6u::Deceleration);
    EXPECT_NEAR(sent, shown / 9.80665, 1e-9);
    EXPECT_EQ(form->Row(11).unit, QStringLiteral("G"));
    EXPECT_EQ(form->Row(11).value, QString::number(sent, 'f', 3));
}

TEST_F(Rv6eForm, EndStopEmptiesItsEnergyRowWhichExplainsByMounting) {
    // RV6E25 with 2 kg; entries 0 air cushion, 1 light, 2 heavy absorber, 3 end stop.
    const struct {
        int mounting, left, right;
        bool energy1, energy2, collision;
        const char *title10, *text10, *title11, *text11;   // keys of an empty energy row's explanation
    } cases[] = {
        {0, 3, 1, false, true, true, "RV6E19", "RV6E020", nullptr, nullptr},
        {3, 3, 1, false, true, true, "RV6E21", "RV6E022", nullptr, nullptr},
        {0, 1, 2, true, true, false, nullptr, nullptr, nullptr, nullptr},
        {3, 3, 3, false, false, true, "RV6E21", "RV6E022", "RV6E25", "RV6E026"},
        {0, 2, 3, true, false, true, nullptr, nullptr, "RV6E23", "RV6E024"},
    };
    chooseModel(2);
    conditions("5");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mounting << c.left << c.right);
        QTest::mouseClick(widget(series::FourMountings()[c.mounting].radio), Qt::LeftButton);
        choose("CBSt1", c.left);
        choose("CBSt2", c.right);
        calculate();
        ASSERT_FALSE(form->Row(1).verdict.isEmpty());
        EXPECT_EQ(!form->Row(10).verdict.isEmpty(), c.energy1);
        EXPECT_EQ(!form->Row(11).verdict.isEmpty(), c.energy2);
        EXPECT_EQ(!form->Row(12).verdict.isEmpty(), c.collision);
        if (!c.energy1)
            explain(10, c.title10, c.text10);
        if (!c.energy2)
            explain(11, c.title11, c.text11);
    }
}

} // namespace
