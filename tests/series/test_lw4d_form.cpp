// The LW4D form's own rules: the mounting fixes theta in mountings 1 to 4 and narrows the stop option
// in mountings 4 to 6, msm always sends the chosen entry + 1, and the kinetic-energy row belongs to the
// rubber bumpers alone.
#include "series/SlideUnitFixture.h"
#include "series/lw_bh/FrmLW4D.h"

using namespace seriestest;

namespace {

class Lw4dForm : public SlideUnitFixture<TFrmLW4D> {
protected:
    Lw4dForm() : SlideUnitFixture("LW4D", 36) {}
};

// Per mounting: theta locked at "0" or "90" (a typed angle overwritten) or free; the stop options
// offered; msm sent for the last option; row 10 judged only on the bumpers.
TEST_F(Lw4dForm, TheMountingFixesThetaAndTheStopOptions) {
    const struct {
        int mounting;
        const char* theta;   // null: free
        int options;
    } cases[] = {{0, "0", 3}, {1, "0", 3}, {2, "0", 3}, {3, "90", 2}, {4, nullptr, 2}, {5, nullptr, 2}};
    echoAndKeepSent();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mounting " << c.mounting + 1);
        if (!combo("CBTheta")->isEnabled())
            mounting(4);
        type("CBTheta", QStringLiteral("45"));
        mounting(c.mounting);
        EXPECT_EQ(combo("CBTheta")->isEnabled(), c.theta == nullptr);
        if (c.theta) {
            EXPECT_EQ(combo("CBTheta")->currentText(), QLatin1String(c.theta));
        }
        EXPECT_EQ(combo("CBmsm")->count(), c.options);
        enterConditions();
        choose("CBmsm", c.options - 1);
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(sentDouble(104), c.mounting + 1);
        EXPECT_DOUBLE_EQ(sentDouble(144), 3) << "the shock absorber is entry 2 in every list";
        if (c.theta) {
            EXPECT_DOUBLE_EQ(sentDouble(152), QString::fromLatin1(c.theta).toDouble());
        }
        EXPECT_FALSE(judged(10));
        EXPECT_FALSE(form->RowWidgetsOf(10)->value->isEnabled());
        if (c.options == 3) {
            choose("CBmsm", 1);
            calculate();
            EXPECT_DOUBLE_EQ(sentDouble(144), 2);
            EXPECT_TRUE(judged(10));
            EXPECT_TRUE(form->RowWidgetsOf(10)->value->isEnabled());
        }
    }
}

// The text of the third option survives the change to mounting 4, where it is item 1; the bumpers do
// not exist there, and the list falls back to its first entry.
TEST_F(Lw4dForm, AMountingChangeKeepsTheStopChosenWhereOffered) {
    choose("CBmsm", 2);
    const QString absorber = combo("CBmsm")->currentText();
    mounting(3);
    EXPECT_EQ(combo("CBmsm")->currentIndex(), 1);
    EXPECT_EQ(combo("CBmsm")->currentText(), absorber);
    mounting(0);
    choose("CBmsm", 1);
    mounting(3);
    EXPECT_EQ(combo("CBmsm")->currentIndex(), 0);
}

TEST_F(Lw4dForm, MomentAndLoadFactorUnitsStayPut) {
    enterConditions();
    echoAndKeepSent();
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    for (int row : {4, 9}) {
        const series::RowView before = form->Row(row);
        QTest::mouseClick(form->RowWidgetsOf(row)->unit, Qt::LeftButton);
        EXPECT_EQ(form->Row(row).unit, before.unit);
        EXPECT_EQ(form->Row(row).value, before.value);
    }
    EXPECT_EQ(form->Row(4).unit, QStringLiteral("Nm"));
    EXPECT_EQ(form->Row(9).unit, QStringLiteral("--"));
}

} // namespace
