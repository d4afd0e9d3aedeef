// The RV5 forms' own rules, on the RV5K form with the real catalogue and library: the air cushion's
// speed band keeps the explanation of an in-range speed row, and only the smallest size lacks the
// heavy shock absorber (the documented examples of all three forms: the conformance suite).
#include "series/SeriesFixture.h"
#include "series/rv/FrmRV5K.h"

#include "core/dialogs/FrmMsg.h"

#include <QAbstractButton>

namespace {

class Rv5kForm : public seriestest::SeriesFormFixture<TFrmRV5K> {
protected:
    Rv5kForm() : SeriesFormFixture("RV5K", 17) {}
};

TEST_F(Rv5kForm, SpeedBandHintExplainsAnInRangeSpeedRow) {
    // RV5K25, 3 kg; the air cushion is rated to 500 mm/s, the light shock absorber to 1000.
    const struct {
        const char* speed;
        int left, right;   // adjuster entries: 0 air cushion, 1 light, 2 heavy shock absorber
        bool inRange, explain;
        const char* text;   // the explanation's text key when the button is enabled
    } cases[] = {
        {"300", 0, 1, true, true, "RVPISTON"},
        {"300", 1, 0, true, true, "RVPISTON"},   // either end's cushion
        {"300", 1, 2, true, false, nullptr},     // no air cushion: nothing to say
        {"100", 0, 1, true, false, nullptr},     // below the band
        {"142.857142857143", 0, 1, true, true, "RVPISTON"},   // 1000/7 as typed: on the band's edge
        {"714.285714285714", 2, 0, false, true, "RV5K40"},    // 5000/7, over the cushion's rating
        {"600", 0, 1, false, true, "RV5K40"},
    };
    chooseModel(1);
    typeLoad(QStringLiteral("3"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        type("cbAVGV", QLatin1String(c.speed));
        choose("CBSt1", c.left);
        choose("CBSt2", c.right);
        calculate();
        ASSERT_FALSE(form->Row(1).verdict.isEmpty());
        EXPECT_EQ(form->Row(2).verdict, c.inRange ? InRangeText : OutRangeText);
        EXPECT_EQ(form->Row(2).explainEnabled, c.explain);
        if (!c.explain)
            continue;
        QTest::mouseClick(widget("SBShuoming2"), Qt::LeftButton);
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->Lblmsg->text(), msg("RV5K3"));
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(c.text));
    }
}

TEST_F(Rv5kForm, SmallestSizeOffersTwoAdjustersAndEveryEnergyRowIsJudged) {
    chooseModel(1);
    choose("CBSt1", 2);
    chooseModel(0);
    EXPECT_EQ(combo("CBSt1")->count(), 2);
    EXPECT_EQ(combo("CBSt1")->currentIndex(), 0) << "the heavy absorber falls back to the first entry";
    choose("CBSt1", 1);
    chooseModel(2);
    EXPECT_EQ(combo("CBSt1")->count(), 3);
    EXPECT_EQ(combo("CBSt1")->currentIndex(), 1) << "the light absorber stays chosen";
    calculate();
    EXPECT_DOUBLE_EQ(form->Record().Double(136), 2);
    EXPECT_FALSE(form->Row(10).verdict.isEmpty());
    EXPECT_FALSE(form->Row(11).verdict.isEmpty());
    EXPECT_DOUBLE_EQ(form->Record().Double(200), 0.1) << "row 1's minimum: the Pmin of RV5K40 the library returned";
}

} // namespace
