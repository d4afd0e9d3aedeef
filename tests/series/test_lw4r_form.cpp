// The LW4R form's own rules: it starts on the ceiling; each mounting fixes or frees theta, shows the
// reach or the friction coefficient (the other rows close up), narrows the stop option and shows the
// stroke or the pushed-mass row it judges; the end cushion offered follows the size, and the catalogue
// is read by mounting and by cushion.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmLW4R.h"

using namespace seriestest;

namespace {

class Lw4rForm : public SeriesFormFixture<TFrmLW4R> {
protected:
    Lw4rForm() : SeriesFormFixture("LW4R", 38) {}

    // LW4R20, 0.5 MPa, stroke 50, 200 mm/s, 1 kg, reach 100 mm, mu 0.3 where they are shown.
    void enterConditions() {
        chooseModel(3);
        type("CBPress", QStringLiteral("0.5"));
        chooseText("CBSt", QStringLiteral("50"));
        type("CBVa", QStringLiteral("200"));
        typeLoad(QStringLiteral("1"));
        if (combo("CBL0")->isVisibleTo(form.get()))
            type("CBL0", QStringLiteral("100"));
        if (combo("CBTheta")->isEnabled())
            type("CBTheta", QStringLiteral("30"));
        if (combo("CBmu")->isVisibleTo(form.get()))
            type("CBmu", QStringLiteral("0.3"));
    }
    bool judged(int row) const { return !form->Row(row).verdict.isEmpty(); }
    bool rowShown(int row) const { return form->RowWidgetsOf(row)->value->isVisibleTo(form.get()); }
    int topOf(const char* name) const { return widget(name)->mapTo(form.get(), QPoint(0, 0)).y(); }
};

// Per mounting: theta locked or free, the reach and friction inputs shown, the "..." button, the stop
// options offered (the last sends msm 3 everywhere), the stroke and pushed-mass rows shown and judged
// only where they apply, and the end plate's arm read for that mounting.
TEST_F(Lw4rForm, EachMountingSetsItsInputsRowsAndArms) {
    const struct {
        int mounting;
        const char* theta;   // null: free
        bool reach, friction;
        int options;
        double armX;         // X of LW4R20 in this mounting
    } cases[] = {{0, "0", false, false, 3, 0},   {1, "0", true, false, 3, 45},  {2, "90", true, false, 2, 45},
                 {3, nullptr, true, false, 3, 45}, {4, nullptr, true, false, 3, 45}, {5, "0", true, false, 3, 45},
                 {6, "0", true, true, 3, 45},     {7, "0", true, false, 3, 45}};
    EXPECT_EQ(form->MountingIndex(), 5) << "the form starts on the ceiling";
    echoAndKeepSent();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mounting " << c.mounting + 1);
        if (!combo("CBTheta")->isEnabled())
            mounting(3);
        type("CBTheta", QStringLiteral("45"));
        mounting(c.mounting);
        EXPECT_EQ(combo("CBTheta")->isEnabled(), c.theta == nullptr);
        if (c.theta) {
            EXPECT_EQ(combo("CBTheta")->currentText(), QLatin1String(c.theta));
        }
        EXPECT_EQ(combo("CBL0")->isVisibleTo(form.get()), c.reach);
        EXPECT_EQ(combo("CBmu")->isVisibleTo(form.get()), c.friction);
        EXPECT_FALSE(button("SBmu")->isVisibleTo(form.get())) << "the coefficient has no unit";
        EXPECT_EQ(button("SBGravity")->isEnabled(), c.reach);
        EXPECT_EQ(combo("CBmsm")->count(), c.options);
        enterConditions();
        choose("CBmsm", c.options - 1);
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_TRUE(form->PrintButton()->isEnabled());
        EXPECT_DOUBLE_EQ(sentDouble(104), c.mounting + 1);
        EXPECT_DOUBLE_EQ(sentDouble(152), 3);
        EXPECT_DOUBLE_EQ(sentDouble(160), c.theta ? QString::fromLatin1(c.theta).toDouble() : 30.0);
        EXPECT_DOUBLE_EQ(sentDouble(344), c.armX);
        if (c.friction) {
            EXPECT_DOUBLE_EQ(sentDouble(176), 0.3);
        }
        EXPECT_EQ(rowShown(5), c.mounting == 0) << "the longest stroke is that of a load on the table";
        EXPECT_EQ(judged(5), c.mounting == 0);
        EXPECT_EQ(rowShown(6), c.mounting == 6);
        EXPECT_EQ(judged(6), c.mounting == 6);
        EXPECT_EQ(form->PrintData().results.size(), c.mounting == 0 || c.mounting == 6 ? 5 : 4);
        EXPECT_FALSE(judged(4)) << "the energy row belongs to the unit's own cushion";
        if (c.options == 3) {
            choose("CBmsm", 1);
            calculate();
            EXPECT_DOUBLE_EQ(sentDouble(152), 2);
            EXPECT_TRUE(judged(4));
        }
    }
}

// With the library itself, Calculate pressed by the mouse judges every row the mounting shows, on the
// catalogue's rows of that mounting and cushion; a row of another mounting stays empty.
TEST_F(Lw4rForm, TheLibraryJudgesEachMountingFromTheButton) {
    form->show();
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(testing::Message() << "mounting " << m + 1);
        mounting(m);
        enterConditions();
        boxes.clear();
        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_TRUE(messageTexts().isEmpty());
        for (int row : {1, 2, 3, 5, 6})
            EXPECT_EQ(judged(row), rowShown(row)) << "row " << row;
        // 1 kg on LW4R20 at 200 mm/s with a reach of 100 mm is light for every mounting.
        EXPECT_EQ(form->Row(3).verdict, InRangeText);
        EXPECT_EQ(form->Row(2).range, QStringLiteral("50.000 ~ 500.000")) << "the library's own speed range";
        EXPECT_TRUE(form->PrintButton()->isEnabled());
        EXPECT_TRUE(form->SaveButton()->isEnabled());
    }
}

// Without the reach the stop follows the load directly (the pictures above may take the room);
// with it the reach's row stands between them again.
TEST_F(Lw4rForm, TheRowsCloseUpWhenTheReachIsHidden) {
    form->show();
    // Measured once the layouts have followed the last change.
    const auto gap = [this] {
        QCoreApplication::processEvents();
        return topOf("Lblmsm") - topOf("LblLoad");
    };
    const int withReach = gap();
    const int reachRow = combo("CBL0")->height();
    mounting(0);
    EXPECT_LE(gap(), withReach - reachRow) << "no gap where the reach was";
    mounting(1);
    EXPECT_EQ(gap(), withReach);
}

// Sizes 6 and 10 have rubber bumpers only; the cushion chosen picks its catalogue row, and a size
// without it falls back to the bumpers.
TEST_F(Lw4rForm, TheEndCushionFollowsTheSizeAndPicksItsRow) {
    echoAndKeepSent();
    const struct {
        int model;
        int entries;
    } sizes[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {6, 2}};
    for (const auto& s : sizes) {
        chooseModel(s.model);
        EXPECT_EQ(combo("CBmhf")->count(), s.entries) << s.model;
    }
    enterConditions();
    choose("CBmhf", 1);
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_DOUBLE_EQ(sentDouble(168), 2);
    EXPECT_DOUBLE_EQ(sentDouble(376), 1) << "the absorbers' energy";
    EXPECT_DOUBLE_EQ(sentDouble(368), 0.4);
    chooseModel(1);
    EXPECT_EQ(combo("CBmhf")->currentIndex(), 0);
    chooseText("CBSt", QStringLiteral("30"));
    calculate();
    EXPECT_DOUBLE_EQ(sentDouble(168), 1);
    EXPECT_DOUBLE_EQ(sentDouble(376), 0.03) << "the bumpers' energy of LW4R10";
}

// A friction coefficient that is no number is refused with the conversion box, not calculated.
TEST_F(Lw4rForm, AnUnreadableFrictionCoefficientIsRefused) {
    echoAndKeepSent();
    mounting(6);
    enterConditions();
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    type("CBmu", QStringLiteral("0.2.3"));
    boxes.clear();
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().contains(combo("CBmu")->currentText())) << messageTexts().front().toStdString();
    EXPECT_FALSE(form->ResultsValid());
    EXPECT_FALSE(anyResultShown());
}

} // namespace
