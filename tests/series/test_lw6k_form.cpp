// The LW6K form's own rules: the load option locks the attachment at 0 and picks the carried-mass
// rating; the rows of energy, torque, stroke and carried mass follow the choices sent; the unit
// buttons of the energy and torque rows do nothing.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmLW6K.h"

using namespace seriestest;
using series::SeriesFormHooks;

namespace {

class Lw6kForm : public SeriesFormFixture<TFrmLW6K> {
protected:
    Lw6kForm() : SeriesFormFixture("LW6K", 39) {}

    void mounting(int index) { QTest::mouseClick(form->Mountings()[std::size_t(index)].radio, Qt::LeftButton); }
    // LW6K20, 0.5 MPa, stroke 50, 200 mm/s, m 2 kg, mb 0.1 kg, mu 0.2, L0 20 mm, L1 10 mm.
    void enterConditions() {
        chooseModel(3);
        type("CBPress", QStringLiteral("0.5"));
        chooseText("CBst", QStringLiteral("50"));
        type("CBVa", QStringLiteral("200"));
        type("CBm", QStringLiteral("2"));
        if (combo("CBmb")->isEnabled())
            type("CBmb", QStringLiteral("0.1"));
        type("CBmu", QStringLiteral("0.2"));
        if (combo("CBL0")->isEnabled())
            type("CBL0", QStringLiteral("20"));
        type("CBL1", QStringLiteral("10"));
    }
    // A library that calculated, any reach allowed; records what it was sent.
    void answerCalculated() {
        SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            sent = in;
            out = in;
            moment::WriteInt32(out.Data, 392, 0);
            moment::WriteDouble(out.Data, 416, 500);
            moment::WriteDouble(out.Data, 424, 0);
            return MomentCallResult::Ok;
        };
    }
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }
    bool judged(int row) const { return !form->Row(row).verdict.isEmpty(); }

    moment::TMomentBlock sent{};
};

// The second load option (fixed to the rod end) locks mb at 0 and reads the rod-end rating; back on
// the first, mb is free again with a value of its list.
TEST_F(Lw6kForm, TheLoadOptionLocksTheAttachmentAndPicksItsRating) {
    enterConditions();
    choose("CBLoad", 1);
    EXPECT_FALSE(combo("CBmb")->isEnabled());
    EXPECT_FALSE(button("SBmb")->isEnabled());
    EXPECT_EQ(combo("CBmb")->currentText(), QStringLiteral("0"));
    answerCalculated();
    calculate();
    ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(sentDouble(144), 0) << "mb";
    EXPECT_DOUBLE_EQ(sentDouble(216), 2) << "load option";
    EXPECT_DOUBLE_EQ(form->Record().Double(360), 2.4) << "mmax of LW6K20 fixed to the rod end";

    choose("CBLoad", 0);
    EXPECT_TRUE(combo("CBmb")->isEnabled());
    EXPECT_GE(combo("CBmb")->findText(combo("CBmb")->currentText()), 0);
    calculate();
    EXPECT_DOUBLE_EQ(form->Record().Double(360), 6) << "mmax of LW6K20 through the attachment";
}

// Rows 5 to 8 are judged only where their quantity applies, whatever the mounting: energy for a load
// on the attachment, torque and stroke for a load beside the axis with no guide, the carried mass
// vertically or for a load on the rod end.
TEST_F(Lw6kForm, RowsFollowTheChoicesSent) {
    const struct {
        int mounting, msm, sr, guide, load;
        bool energy, turning, carried;
    } cases[] = {
        {0, 1, 0, 0, 0, true, false, false},  {0, 0, 1, 1, 0, false, false, false},
        {2, 0, 0, 0, 1, false, false, true},  {1, 1, 1, 0, 0, false, true, true},
        {2, 2, 1, 0, 0, false, true, false},
    };
    answerCalculated();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mounting " << c.mounting + 1 << " msm item " << c.msm << " sr " << c.sr
                                        << " guide " << c.guide << " load " << c.load);
        mounting(c.mounting);
        enterConditions();
        choose("CBmsm", c.msm);
        choose("CBsr", c.sr);
        choose("CBguide", c.guide);
        choose("CBLoad", c.load);
        calculate();
        ASSERT_TRUE(form->ResultsValid());
        EXPECT_TRUE(judged(4));
        EXPECT_EQ(judged(5), c.energy);
        EXPECT_EQ(form->RowWidgetsOf(5)->value->isEnabled(), c.energy);
        EXPECT_EQ(judged(6), c.turning);
        EXPECT_EQ(judged(7), c.turning);
        EXPECT_EQ(judged(8), c.carried);
        EXPECT_EQ(form->PrintData().results.size(), 8) << "a switched-off row prints empty";
    }
}

TEST_F(Lw6kForm, TheEnergyAndTorqueUnitsStayPut) {
    enterConditions();
    choose("CBmsm", 1);
    choose("CBsr", 1);
    answerCalculated();
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    for (int row : {5, 6}) {
        const series::RowView before = form->Row(row);
        QTest::mouseClick(form->RowWidgetsOf(row)->unit, Qt::LeftButton);
        EXPECT_EQ(form->Row(row).unit, before.unit);
        EXPECT_EQ(form->Row(row).value, before.value);
        EXPECT_EQ(form->Row(row).range, before.range);
    }
    EXPECT_EQ(form->Row(5).unit, QStringLiteral("J"));
    EXPECT_EQ(form->Row(6).unit, QStringLiteral("Nm"));
}

} // namespace
