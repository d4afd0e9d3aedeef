// The switches and hooks the other layout families stand on, tried on a form built from the KTN
// tables with one switch changed, and the hooks the print, save and history parts set.
#include "series/KtnFixture.h"

#include "core/FormServices.h"
#include "core/widgets/StdControls.h"

#include <QApplication>

#include <limits>

using namespace ktntest;

namespace {

// Adds nothing to the engine: it only passes the definition and parent on, so a test can build an
// engine straight from a definition whose policy it has changed.
class PolicyForm : public series::TSeriesFormEngine {
public:
    PolicyForm(const series::SeriesDefinition& d, QWidget* parent) : TSeriesFormEngine(d, parent) {}
};

// Each test edits def, a copy of the KTN declaration, and then calls build(). The counting
// calculator hook shows whether the form called out, and with which series key.
class EnginePolicy : public KtnForm {
protected:
    void SetUp() override {
        makeProgram();
        def = TFrmKTN::Declaration();
        // Echoing the input block as the result makes the results exactly what the form sent, so
        // each test needs no real calculation.
        series::SeriesFormHooks::Calculator = [this](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
            ++calls;
            lastKey = moment::SeriesKeyOf(in);
            out = in;
            return MomentCallResult::Ok;
        };
    }
    // The hooks are static, and tests set them to lambdas that capture their own locals by
    // reference. Clearing them here keeps one test's lambda from running after its locals are
    // gone. The form is freed first, while the base fixture still stands.
    void TearDown() override {
        policyForm.reset();
        series::SeriesFormHooks::RestoreFormHistory = nullptr;
        series::SeriesFormHooks::Print = nullptr;
        series::SeriesFormHooks::Save = nullptr;
        KtnForm::TearDown();
    }
    // build() reads def when it is called, so policy changes must come before it. Boxes are
    // cleared after FormShow so that a test sees only the messages its own clicks raise.
    PolicyForm* build() {
        policyForm = std::make_unique<PolicyForm>(def, nullptr);
        policyForm->Initialise();
        policyForm->FormShow();
        boxes.clear();
        return policyForm.get();
    }
    series::SeriesDefinition def;
    std::unique_ptr<PolicyForm> policyForm;
    int calls = 0;
    std::string lastKey;
};

TEST_F(EnginePolicy, ReadinessGuardWaitsForAFinishedShow) {
    def.policy.readinessGuard = true;
    PolicyForm* f = build();
    // With readinessGuard set, a click made while FormReady is false is dropped before the
    // calculator is reached. The same click after the flag is set calls it once.
    BaseClass->FormReady = false;
    f->CalculateButton()->click();
    EXPECT_EQ(calls, 0);
    BaseClass->FormReady = true;
    f->CalculateButton()->click();
    EXPECT_EQ(calls, 1);
}

TEST_F(EnginePolicy, SeriesKeyFromTheModelText) {
    def.policy.keyRule = series::SeriesKeyRule::FirstModelChars;
    // With keyChars 4, the key is the first four characters of the chosen model's text, so a model
    // text starting "KTN1" gives the key "KTN1".
    def.policy.keyChars = 4;
    PolicyForm* f = build();
    f->ModelCombo()->setCurrentIndex(2);
    f->CalculateButton()->click();
    EXPECT_EQ(lastKey, "KTN1");
}

TEST_F(EnginePolicy, SilentFailuresShowNoBox) {
    def.policy.silentFailures = true;
    PolicyForm* f = build();
    // A disconnected DM makes the calculation fail. The check on the override cursor shows that a
    // failed, silent calculation still takes back any cursor it set.
    DM->Disconnect();
    f->CalculateButton()->click();
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(f->ResultsValid());
    EXPECT_TRUE(f->Row(0).value.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EnginePolicy, StaleResultsGoThroughTheSharedFlag) {
    def.policy.staleResults = true;
    PolicyForm* f = build();
    f->CalculateButton()->click();
    ASSERT_FALSE(f->Row(2).value.isEmpty());
    EXPECT_TRUE(ResultsShown);
    // Under staleResults, changing any input clears the shared ResultsShown flag, empties the row
    // values and disables their explain buttons.
    f->InputChange(QStringLiteral("CBPress"));
    EXPECT_FALSE(ResultsShown);
    EXPECT_TRUE(f->Row(2).value.isEmpty());
    EXPECT_FALSE(f->Row(2).explainEnabled);
}

TEST_F(EnginePolicy, WithoutModelCheckAnEmptyModelIsSent) {
    def.policy.requireModel = false;
    // With requireModel off and no look-ups, nothing stands between an unset model and the
    // calculator.
    def.lookups.clear();   // an empty model has no catalogue row: with look-ups the form would say so
    PolicyForm* f = build();
    f->ModelCombo()->setCurrentIndex(-1);
    f->CalculateButton()->click();
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(f->Record().ModelText().isEmpty());
}

TEST_F(EnginePolicy, HistoryHookRunsTwiceDuringShowWithHandlersQuiet) {
    std::vector<bool> quiet;
    series::SeriesFormHooks::RestoreFormHistory = [&quiet](series::TSeriesFormEngine* f) {
        // The hook runs twice while the form is shown, and loading() is true both times, so input
        // handlers stay quiet during a restore.
        quiet.push_back(f->loading());
        return false;
    };
    openForm();
    EXPECT_EQ(quiet, (std::vector<bool>{true, true}));
}

TEST_F(EnginePolicy, PrintAndSaveReachTheirHooksOnlyAfterACalculation) {
    PolicyForm* f = build();
    std::vector<std::string> reached;
    series::SeriesFormHooks::Print = [&](series::TSeriesFormEngine* who) {
        EXPECT_EQ(who, f);
        reached.push_back("print");
    };
    series::SeriesFormHooks::Save = [&](series::TSeriesFormEngine*) { reached.push_back("save"); };
    // Print and Save start disabled, so their hooks can only be reached after a calculation has
    // enabled the buttons.
    EXPECT_FALSE(f->PrintButton()->isEnabled());
    EXPECT_FALSE(f->SaveButton()->isEnabled());
    f->CalculateButton()->click();
    f->PrintButton()->click();
    f->SaveButton()->click();
    EXPECT_EQ(reached, (std::vector<std::string>{"print", "save"}));
}

// A row shown unless a code holds: judged for any other number, empty and unjudged for the code and
// for a field that is no finite number.
TEST_F(EnginePolicy, RowConditionOnACodeNotHeld) {
    def.rows[2].shownWhen = {{series::FieldIsNot("MS", 3)}};
    double returned = 0;
    // Swaps in a calculator that writes the case's value into the MS field, so row 2 is judged on
    // exactly that number.
    series::SeriesFormHooks::Calculator = [&returned](const moment::TMomentBlock& in, moment::TMomentBlock& out) {
        out = in;
        moment::WriteDouble(out.Data, moment::frame::MS, returned);
        return MomentCallResult::Ok;
    };
    PolicyForm* f = build();
    const struct {
        double ms;
        bool shown;
    } cases[] = {{1, true},
                 {3, false},
                 {std::numeric_limits<double>::quiet_NaN(), false},
                 {std::numeric_limits<double>::infinity(), false},
                 {-std::numeric_limits<double>::infinity(), false},
                 {4, true}};
    // The cases run in order on one form. Case 4 follows three hidden cases, so it shows that a
    // hidden row comes back on the next calculation.
    for (const auto& c : cases) {
        returned = c.ms;
        f->CalculateButton()->click();
        EXPECT_EQ(!f->Row(2).value.isEmpty(), c.shown) << c.ms;
        EXPECT_EQ(!f->Row(2).verdict.isEmpty(), c.shown) << c.ms;
        // Row 1 has no condition, so it must be filled in every case.
        EXPECT_FALSE(f->Row(1).value.isEmpty()) << c.ms;
    }
}

// The overlay of the focused overhang input shows over the checked mounting's picture and goes when
// the field is left.
TEST_F(EnginePolicy, OverlayFollowsTheFocusedOverhang) {
    openForm();
    form->show();
    // Focus only moves into an active window, so the window is activated and the test waits for it
    // before setFocus is relied on.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click("RBBi");
    auto* overlay = form->find<TImage>(QStringLiteral("ImgThird_1"));
    ASSERT_TRUE(overlay);
    combo("CBLy")->setFocus();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(overlay->Picture().isNull());
    EXPECT_FALSE(form->find<TImage>(QStringLiteral("ImgFirst_1"))->isVisible());
    combo("CBPress")->setFocus();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
}

} // namespace

namespace {
// Forms with many mountings or inputs put more, smaller pictures in a row; the forms that fit with two
// keep two.
TEST(PictureColumns, MoreMountingsOrInputsPutMorePicturesInARow) {
    // Three mountings keep two columns up to 9 inputs but take three at 14. Eight mountings take
    // three columns, or four once there are 30 inputs.
    const struct {
        int mountings, inputs, columns;
    } cases[] = {{2, 5, 2}, {4, 11, 2}, {3, 9, 2}, {3, 14, 3}, {6, 10, 3}, {8, 9, 3}, {8, 30, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(series::PictureColumns(c.mountings, c.inputs), c.columns) << c.mountings << " x " << c.inputs;
}
} // namespace
