// The LW6E form's own rules: the presets each mounting sets (angle, reach, option list, the lifted
// mass row), the option that switches the energy row, the library's status and the reach range it
// returns, and the LW6E-Z button's names.
#include "series/SeriesFixture.h"
#include "series/lw_bh/FrmLW6E.h"

#include <QRadioButton>

using namespace seriestest;
using series::SeriesFormHooks;

namespace {

class Lw6eForm : public SeriesFormFixture<TFrmLW6E> {
protected:
    Lw6eForm() : SeriesFormFixture("LW6E", 8) {}

    void mounting(int index) {
        QTest::mouseClick(form->Mountings()[std::size_t(index)].radio, Qt::LeftButton);
    }
    // LW6E20, 0.5 MPa, stroke 50, 200 mm/s, m 2 kg, mb 0.1 kg, mu 0.2, L0 20 mm.
    void enterConditions() {
        chooseModel(3);
        type("CBPress", QStringLiteral("0.5"));
        chooseText("CBst", QStringLiteral("50"));
        type("CBVa", QStringLiteral("200"));
        type("CBm", QStringLiteral("2"));
        type("CBmb", QStringLiteral("0.1"));
        type("CBmu", QStringLiteral("0.2"));
        if (combo("CBL0")->isEnabled())
            type("CBL0", QStringLiteral("20"));
    }
    // A library that answers with this status and reach range and records what it was sent.
    void answerWith(std::int32_t status, double upper, double lower) {
        SeriesFormHooks::Calculator = [this, status, upper, lower](const moment::TMomentBlock& in,
                                                                    moment::TMomentBlock& out) {
            sent = in;
            out = in;
            moment::WriteInt32(out.Data, 328, status);
            moment::WriteDouble(out.Data, 352, upper);
            moment::WriteDouble(out.Data, 360, lower);
            return MomentCallResult::Ok;
        };
    }
    double sentDouble(std::size_t offset) const { return moment::ReadDouble(sent.Data, offset); }

    moment::TMomentBlock sent{};
};

// Each mounting sets the angle and the reach, the options it offers and whether the lifted mass is
// shown and judged; the option sent is the language entry chosen, so the vertical mounting's second item is 3.
TEST_F(Lw6eForm, EachMountingPresetsAngleReachOptionsAndRows) {
    const struct {
        int mounting;
        const char* theta;
        bool thetaFree;
        const char* l0;   // null: the reach the user typed
        int options;
        bool liftedMassRow;
    } cases[] = {
        {0, "0", false, nullptr, 3, false},
        {1, "90", false, "0", 2, true},
        {2, "0", true, nullptr, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mounting);
        mounting(c.mounting);
        enterConditions();
        EXPECT_EQ(combo("CBtheta")->currentText(), QLatin1String(c.theta));
        EXPECT_EQ(combo("CBtheta")->isEnabled(), c.thetaFree);
        EXPECT_EQ(combo("CBL0")->isEnabled(), c.l0 == nullptr);
        if (c.l0) {
            EXPECT_EQ(combo("CBL0")->currentText(), QLatin1String(c.l0));
        }
        EXPECT_EQ(combo("CBmsm")->count(), c.options);
        choose("CBmsm", 1);
        answerWith(0, 500, 0);
        calculate();
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join('|').toStdString();
        EXPECT_DOUBLE_EQ(sentDouble(104), c.mounting + 1);
        EXPECT_DOUBLE_EQ(sentDouble(168), c.options == 2 ? 3 : 2);
        EXPECT_DOUBLE_EQ(sentDouble(176), c.mounting == 1 ? 90 : 0);
        // Lifted mass: shown, judged and printed in the vertical mounting only, never judged while hidden.
        EXPECT_EQ(form->RowWidgetsOf(4)->value->isVisibleTo(form.get()), c.liftedMassRow);
        EXPECT_EQ(form->Row(4).verdict.isEmpty(), !c.liftedMassRow);
        // Energy: only for a load riding on the attachment (entry 1, not offered vertically).
        EXPECT_EQ(form->Row(6).verdict.isEmpty(), c.options == 2);
        EXPECT_EQ(form->RowWidgetsOf(6)->value->isEnabled(), c.options != 2);
        EXPECT_EQ(form->PrintData().results.size(), c.liftedMassRow ? 6 : 5);
    }
    // Back on the incline the angle typed is free again; a mounting click sets a listed value.
    type("CBtheta", QStringLiteral("45"));
    EXPECT_TRUE(form->Row(1).value.isEmpty()) << "an input change clears the results";
    mounting(0);
    mounting(2);
    EXPECT_EQ(combo("CBtheta")->currentText(), QStringLiteral("0"));
}

// Status still 1: nothing is shown and nothing can be printed; the reach outside the returned range
// (ends included in it, NaN and +-infinity never) gives the message and no rows.
TEST_F(Lw6eForm, LibraryStatusAndReachRangeDecideWhatIsShown) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::int32_t status;
        double upper, lower;
        bool shown, message;
    } cases[] = {
        {"calculated", 0, 100, 0, true, false},
        {"reach at the upper end", 0, 20, 0, true, false},
        {"reach at the lower end", 0, 100, 20, true, false},
        {"reach beyond the upper end", 0, 19.9, 0, false, true},
        {"reach below the lower end", 0, 100, 20.1, false, true},
        {"range not a number", 0, nan, 0, false, true},
        {"range up to infinity", 0, std::numeric_limits<double>::infinity(), 0, false, true},
        {"range from minus infinity", 0, 100, -std::numeric_limits<double>::infinity(), false, true},
        {"nothing calculated", 1, 100, 0, false, false},
    };
    enterConditions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerWith(c.status, c.upper, c.lower);
        boxes.clear();
        calculate();
        EXPECT_EQ(form->ResultsValid(), c.shown);
        EXPECT_EQ(form->Row(1).value.isEmpty(), !c.shown);
        EXPECT_EQ(form->PrintButton()->isEnabled(), c.shown);
        EXPECT_EQ(form->SaveButton()->isEnabled(), c.shown);
        EXPECT_EQ(messageTexts(), c.message ? QStringList{msg("LW6EL0")} : QStringList{});
    }
}

// Opened from the LW6E-Z button: -Z names shown, the LW6E names sent and looked up, its own title,
// print title and history key; series 9's units.
TEST_F(Lw6eForm, TheZButtonShowsItsNamesAndSendsTheSeriesOwn) {
    CurrentSeriesID = 9;
    form->VariantCode = QStringLiteral("LW6EZ");
    showForm();
    EXPECT_EQ(form->ModelCombo()->itemText(3), QStringLiteral("LW6E20-Z"));
    EXPECT_TRUE(form->TitlePanel()->Caption().startsWith(QStringLiteral("LW6E-Z Series")));
    enterConditions();
    answerWith(0, 500, 0);
    calculate();
    ASSERT_TRUE(form->ResultsValid());
    EXPECT_EQ(moment::SeriesKeyOf(sent), "LW6E");
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(sent.Data)), QStringLiteral("LW6E20"));
    EXPECT_DOUBLE_EQ(form->Record().Double(288), 20) << "D found under LW6E20";
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("LW6E-Z"));
    EXPECT_EQ(form->PrintData().seriesTitle, QStringLiteral("LW6E-Z Series"));
    EXPECT_EQ(form->PrintData().inputs[1].value, QStringLiteral("LW6E20-Z"));

    form->VariantCode = QStringLiteral("LW6E");
    CurrentSeriesID = 8;
    showForm();
    EXPECT_EQ(form->ModelCombo()->itemText(3), QStringLiteral("LW6E20"));
    EXPECT_EQ(form->HistoryKey(), QStringLiteral("LW6E"));
}

} // namespace
