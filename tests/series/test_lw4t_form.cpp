// The LW4T form's own rules: only the vertical mounting narrows the stop option, so the energy row
// also exists on an incline; the cushion goes into the record, picks its stopping distance from the
// catalogue and stays chosen across mountings; the titles name both model families.
#include "series/SlideUnitFixture.h"
#include "series/lw_bh/FrmLW4T.h"

using namespace seriestest;

namespace {

class Lw4tForm : public SlideUnitFixture<TFrmLW4T> {
protected:
    Lw4tForm() : SlideUnitFixture("LW4T", 37) {}
};

// Per mounting: the stop options offered, msm sent for each, CalcStatus sent 0, and row 10 judged
// exactly for the unit's stopper, which the vertical mounting does not offer.
TEST_F(Lw4tForm, OnlyTheVerticalMountingNarrowsTheStop) {
    echoAndKeepSent();
    for (int m = 0; m < 6; ++m) {
        SCOPED_TRACE(testing::Message() << "mounting " << m + 1);
        mounting(m);
        const int options = m == 3 ? 2 : 3;
        ASSERT_EQ(combo("CBmsm")->count(), options);
        enterConditions();
        for (int option = 0; option < options; ++option) {
            const double msm = options == 3 ? option + 1 : (option == 0 ? 1 : 3);
            choose("CBmsm", option);
            calculate();
            ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
            EXPECT_DOUBLE_EQ(sentDouble(104), m + 1);
            EXPECT_DOUBLE_EQ(sentDouble(144), msm);
            EXPECT_EQ(moment::ReadInt32(sent.Data, 512), 0);
            EXPECT_EQ(judged(10), msm == 2);
            EXPECT_EQ(form->RowWidgetsOf(10)->value->isEnabled(), msm == 2);
            for (int row = 1; row <= 9; ++row)
                EXPECT_TRUE(judged(row)) << "row " << row;
        }
    }
}

// The cushion: its number goes into the record with its own stopping distance from the catalogue;
// choosing another empties the results; a mounting change, to the horizontal one too, keeps it.
TEST_F(Lw4tForm, TheCushionPicksItsStoppingDistanceAndStaysChosen) {
    echoAndKeepSent();
    const struct {
        int model;
        int cushion;
        double delta;
    } cases[] = {{1, 0, 0.6}, {1, 1, 5}, {5, 0, 1.2}, {5, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", cushion " << c.cushion);
        enterConditions(c.model);
        choose("CBKs", c.cushion);
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(sentDouble(160), c.cushion + 1);
        EXPECT_DOUBLE_EQ(sentDouble(488), c.delta);
    }
    choose("CBKs", 0);
    EXPECT_FALSE(anyResultShown());

    // Other mountings keep the cushion; the first starts again with the first cushion.
    choose("CBKs", 1);
    mounting(4);
    EXPECT_EQ(combo("CBKs")->currentIndex(), 1);
    mounting(0);
    EXPECT_EQ(combo("CBKs")->currentIndex(), 0);
}

TEST_F(Lw4tForm, TheTitlesNameBothFamilies) {
    ASSERT_TRUE(form->TitlePanel());
    EXPECT_EQ(form->TitlePanel()->Caption(), QStringLiteral(" LW4T/TT Series Slide Unit"));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral(" LW4T/TT Series"));
}

} // namespace
