// The NQO form's own rules on the real catalogue, language file and library: a library output below 0
// refuses the results with its warning, the energy row's limit follows the row's unit, the energy
// explanation follows the mounting, and the stroke lists by bore.
#include "series/SeriesFixture.h"

#include "core/MomentCall.h"
#include "core/dialogs/FrmMsg.h"
#include "core/widgets/StdControls.h"
#include "platform/Formats.h"
#include "series/nq/FrmNQO.h"

#include <QTest>

namespace {

// This is the byte offset in the library's output data where the test writes its own validity
// value over the one the library returned.
constexpr std::size_t ValidityOffset = 208;

class NqoForm : public seriestest::SeriesFormFixture<TFrmNQO> {
protected:
    NqoForm() : SeriesFormFixture("NQO", 28, "CBWH") {}

    void press(const char* name) {
        auto* b = form->find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The radio button name is built from the code, so code 1 clicks "RBMS1".
    void mounting(int code) { press(QByteArray("RBMS" + QByteArray::number(code)).constData()); }
    // Worked example 1 of the documentation: NQOM32 horizontal.
    void enterExample() {
        chooseModel(2);
        mounting(1);
        type("CBP", QStringLiteral("0.5"));
        type("CBVa", QStringLiteral("200"));
        chooseText("CBSt", QStringLiteral("50"));
        type("CBFH", QStringLiteral("40"));
    }
};

TEST_F(NqoForm, AValidityBelowZeroRefusesTheResultsWithItsWarning) {
    const QString library = dir.filePath(QStringLiteral("libMoment.so"));
    double validity = 0;
    // The hook runs the real library first, then overwrites only the validity double, so each case
    // differs from the others in validity alone. It returns the library's own call result
    // unchanged.
    series::SeriesFormHooks::Calculator = [&](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        const MomentCallResult r = CallMomentLibrary(in, out, library);
        moment::WriteDouble(out.Data, ValidityOffset, validity);
        return r;
    };
    enterExample();
    const struct {
        double validity;
        bool shown;
    } cases[] = {{-0.001, false}, {0, true}, {-1, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.validity);
        validity = c.validity;
        // The boxes are cleared so that only the message boxes from this press are counted.
        boxes.clear();
        press("sbcacle");
        EXPECT_EQ(form->ResultsValid(), c.shown);
        EXPECT_EQ(anyResultShown(), c.shown);
        EXPECT_EQ(form->SaveButton()->isEnabled(), c.shown);
        const auto shownBoxes = boxes.messages();
        if (c.shown) {
            EXPECT_TRUE(messageTexts().isEmpty());
        } else {
            // A refused calculation shows exactly one box: the NQOE2 text as a warning under the
            // MSG001 caption.
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(shownBoxes.front().text, msg("NQOE2"));
            EXPECT_EQ(shownBoxes.front().caption, msg("MSG001"));
            EXPECT_EQ(shownBoxes.front().kind, platform::MsgKind::Warning);
        }
    }
}

TEST_F(NqoForm, DocumentedExampleAndTheEnergyLimitInTheRowsUnit) {
    enterExample();
    press("sbcacle");
    ASSERT_TRUE(form->ResultsValid());
    const series::RowView energy = form->Row(2);
    EXPECT_EQ(energy.value, QStringLiteral("0.20"));
    // In the first energy unit, the shown value 0.20 lies inside the limit 0.00 to 0.29.
    EXPECT_EQ(energy.range, QStringLiteral("0.00") + RangeSeparatorText + QStringLiteral("0.29"));
    EXPECT_EQ(energy.verdict, InRangeText);
    EXPECT_EQ(form->Row(1).range, QStringLiteral("50.00") + RangeSeparatorText + QStringLiteral("500.00"));
    EXPECT_EQ(form->Row(3).value, QStringLiteral("40.00"));
    EXPECT_EQ(form->Row(3).range, QStringLiteral("0.00") + RangeSeparatorText + QStringLiteral("209.02"));
    EXPECT_EQ(edit("EDTY0")->toPlainText(), QStringLiteral("0.01"));

    // In mJ value and limit are both converted: the caption never disagrees with the limit.
    press("SBUnit2");
    // After the unit switch, the value reads about 197.33 and the upper limit reads exactly 290.
    // Both are scaled from the first unit's 0.29 limit and the value that displayed as 0.20, so
    // the limit in the range text is in the same unit as the row's caption.
    const series::RowView mJ = form->Row(2);
    EXPECT_NE(mJ.unit, energy.unit);
    double value = 0, max = 0;
    ASSERT_TRUE(platform::strToFloat(mJ.value, value)) << mJ.value.toStdString();
    // section(..., 1) takes the text after the separator, which is the upper limit.
    ASSERT_TRUE(platform::strToFloat(mJ.range.section(RangeSeparatorText, 1), max)) << mJ.range.toStdString();
    EXPECT_NEAR(value, 197.33, 0.05);
    EXPECT_DOUBLE_EQ(max, 290);
}

// Mountings 1 and 2 share the NQO3/NQO4 explanation, while mounting 3 uses NQO5/NQO6.
TEST_F(NqoForm, EnergyExplanationFollowsTheMounting) {
    const struct {
        int mounting;
        const char* title;
        const char* text;
    } cases[] = {{1, "NQO3", "NQO4"}, {2, "NQO3", "NQO4"}, {3, "NQO5", "NQO6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mounting);
        chooseModel(0);
        mounting(c.mounting);
        type("CBP", QStringLiteral("0.5"));
        type("CBVa", QStringLiteral("500"));   // far too fast for NQOM20 with its load: energy out of range
        chooseText("CBSt", QStringLiteral("50"));
        // Mounting 3 takes its load through typeLoad plus CBL1E. The other mountings are given
        // CBFH instead.
        if (c.mounting == 3) {
            typeLoad(QStringLiteral("20"));
            type("CBL1E", QStringLiteral("10"));
        } else {
            type("CBFH", QStringLiteral("20"));
        }
        press("sbcacle");
        ASSERT_TRUE(form->ResultsValid());
        ASSERT_EQ(form->Row(2).verdict, OutRangeText);
        // Btexplain2 is the explanation button of row 2, the energy row whose verdict was just
        // asserted out of range.
        press("Btexplain2");
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->Lblmsg->text(), msg(c.title));
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(c.text));
    }
}

// Different model indices with the same expected last stroke must end their CBSt list at that same
// entry. Only the last entry and a non-empty list are checked.
TEST_F(NqoForm, BothRodTypesOfABoreShareItsStrokeListUpToTheLongestStrokeBuilt) {
    const struct {
        int model;
        const char* last;
    } cases[] = {{0, "100"}, {8, "100"}, {1, "150"}, {5, "200"}, {13, "200"}, {15, "200"}};
    for (const auto& c : cases) {
        chooseModel(c.model);
        SCOPED_TRACE(form->ModelCombo()->currentText().toStdString());
        const QStringList strokes = items("CBSt");
        ASSERT_FALSE(strokes.isEmpty());
        EXPECT_EQ(strokes.last(), QLatin1String(c.last));
    }
    // The CBINOut list holds two entries, checked once after the last model is chosen.
    EXPECT_EQ(items("CBINOut").size(), 2);
}

} // namespace
