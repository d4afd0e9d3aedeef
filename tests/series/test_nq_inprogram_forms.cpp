// The NQI, NQAY and NQAX forms, which calculate in the program: NQI's first button is mounting 2 and
// explains by mounting; a model change clears the results (NQAX also rebuilds its stroke list); a
// fault ends the run quietly with the debug list still written; the debug list shows only when the
// catalogue asks for it; the moment row and its print row belong to the vertical mounting only; the
// NQAX limits come from its own table.
#include "series/SeriesFixture.h"

#include "core/StartUp.h"
#include "core/dialogs/FrmMsg.h"
#include "core/widgets/StdControls.h"
#include "series/nq/FrmNQAX.h"
#include "series/nq/FrmNQAY.h"
#include "series/nq/FrmNQI.h"

#include <QApplication>

using namespace seriestest;

namespace {

template <class TForm>
class InProgramForm : public SeriesFormFixture<TForm> {
protected:
    InProgramForm(const char* code, int id) : SeriesFormFixture<TForm>(code, id, "CBM") {}

    void SetUp() override {
        SeriesFormFixture<TForm>::SetUp();
        this->form->show();
    }
    void TearDown() override {
        DisplayDebug = 0;
        SeriesFormFixture<TForm>::TearDown();
    }
    void clickOn(const char* name) {
        auto* w = this->form->template find<QWidget>(QLatin1String(name));
        ASSERT_TRUE(w) << name;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QStringList debugLines() const { return this->form->DebugMemo()->toPlainText().split(QLatin1Char('\n')); }
    // Enters the inputs: pressure, stroke, mean speed, load and the offsets given.
    void enter(const char* p, const char* stroke, const char* va, const char* load,
               std::initializer_list<std::pair<const char*, const char*>> offsets) {
        this->type("CBP", QLatin1String(p));
        this->chooseText("CBLL", QLatin1String(stroke));
        this->type("CBVa", QLatin1String(va));
        this->typeLoad(QLatin1String(load));
        for (const auto& [control, text] : offsets)
            this->type(control, QLatin1String(text));
    }
};

class NqiForm : public InProgramForm<TFrmNQI> {
protected:
    NqiForm() : InProgramForm("NQI", 44) {}
};
class NqayForm : public InProgramForm<TFrmNQAY> {
protected:
    NqayForm() : InProgramForm("NQAY", 45) {}
};
class NqaxForm : public InProgramForm<TFrmNQAX> {
protected:
    NqaxForm() : InProgramForm("NQAX", 46) {}
};

TEST_F(NqiForm, FirstButtonIsVerticalModeTwoAndEachMountingExplainsWithItsOwnText) {
    const struct {
        const char* radio;
        const char* ms;
        const char* text;
    } cases[] = {{"RBMS1", "MS=2", "NQI4_2"}, {"RBMS2", "MS=1", "NQI4_1"}};
    for (const auto& c : cases) {
        clickOn(c.radio);
        enter("0.5", "50", "140", "150", {{"CBL", "50"}});
        calculate();
        EXPECT_EQ(debugLines().front(), c.ms);
        ASSERT_EQ(form->Row(4).verdict, OutRangeText) << c.radio;
        clickOn("Btexplain4");
        ASSERT_TRUE(FrmMsg);
        EXPECT_EQ(FrmMsg->LblRant->text(), msg(c.text)) << c.radio;
    }
}

TEST_F(NqiForm, CalculatesTheWorkedExampleAndAModelChangeClearsIt) {
    enter("0.5", "50", "140", "2", {{"CBL", "50"}});
    calculate();
    EXPECT_EQ(ShownRows(form.get(), 1, 4),
              QStringList({"row1=MPa|0.50|0.10 ~ 1.00|" + InRangeText + "|0",
                           "row2=mm/s|196.00|50.00 ~ 200.00|" + InRangeText + "|0",
                           "row3=mm|50.00|0.00 ~ 400.00|" + InRangeText + "|0",
                           "row4=kg|2.00|0.00 ~ 7.17|" + InRangeText + "|0"}));
    EXPECT_EQ(debugLines().size(), 22);
    EXPECT_TRUE(debugLines().contains(QStringLiteral("ma2=7.17474489795918")));
    EXPECT_TRUE(form->PrintButton()->isEnabled());
    chooseModel(1);
    EXPECT_FALSE(anyResultShown());
}

TEST_F(NqiForm, ZeroDistanceVerticalEndsQuietlyWithTheRecordListed) {
    enter("0.5", "50", "140", "2", {{"CBL", "0"}});
    calculate();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Filled up to the fault: the thrust's allowance, not the moment's.
    EXPECT_TRUE(debugLines().contains(QStringLiteral("ma1=38.4684814725281")));
    EXPECT_TRUE(debugLines().contains(QStringLiteral("ma2=1")));
}

TEST_F(NqiForm, DebugListShowsOnlyWhenTheCatalogueAsksButIsAlwaysWritten) {
    for (int setting : {0, 1}) {
        DisplayDebug = setting;
        openForm();
        form->show();
        enter("0.5", "50", "140", "2", {{"CBL", "50"}});
        calculate();
        EXPECT_EQ(form->DebugMemo()->isVisible(), setting == 1) << setting;
        EXPECT_EQ(debugLines().size(), 22) << setting;
        EXPECT_EQ(debugLines().at(16), QStringLiteral("L=50")) << setting;
    }
}

TEST_F(NqayForm, MomentRowBelongsToTheVerticalMounting) {
    enter("0.5", "50", "200", "1", {{"CBL1", "10"}, {"CBL2", "20"}});
    calculate();
    ASSERT_EQ(form->Row(5).value, "0.22");
    EXPECT_EQ(form->PrintData().results.size(), 5);
    const double verticalMoment = form->Record().Double(form->Definition().offset("I"));

    // Horizontal: row 5 leaves at once with the results; four rows printed.
    clickOn("RBMS2");
    EXPECT_FALSE(widget("edtCalc5")->isVisibleTo(form.get()));
    EXPECT_FALSE(anyResultShown());
    calculate();
    EXPECT_TRUE(form->ResultsValid());
    EXPECT_EQ(form->PrintData().results.size(), 4);
    // The moment is a vertical quantity: a horizontal run leaves the last one.
    EXPECT_EQ(form->Record().Double(form->Definition().offset("I")), verticalMoment);
    EXPECT_TRUE(debugLines().contains(QStringLiteral("I=0.219134661794979")));
}

TEST_F(NqayForm, ModelChangeClearsTheResultsAndKeepsTheStroke) {
    enter("0.5", "75", "200", "1", {{"CBL1", "10"}, {"CBL2", "20"}});
    calculate();
    const QStringList strokes = items("CBLL");
    chooseModel(8);   // NQAYL32
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(items("CBLL"), strokes);
    EXPECT_EQ(combo("CBLL")->currentText(), "75");
    calculate();
    EXPECT_TRUE(debugLines().contains(QStringLiteral("st=75")));
    EXPECT_TRUE(debugLines().contains(QStringLiteral("D=32")));   // NQAYL32 at 75 mm
}

TEST_F(NqaxForm, ModelChangeRebuildsTheStrokeListAndKeepsTheStrokeWhenListed) {
    chooseModel(1);   // NQAXM16: strokes to 30 mm
    chooseText("CBLL", QStringLiteral("30"));
    EXPECT_EQ(combo("CBLL")->count(), 6);
    chooseModel(2);   // NQAXM20: to 50 mm
    EXPECT_EQ(combo("CBLL")->count(), 8);
    EXPECT_EQ(combo("CBLL")->currentText(), "30");
    EXPECT_TRUE(messageTexts().isEmpty());
    chooseText("CBLL", QStringLiteral("50"));
    chooseModel(0);   // NQAXM12: 50 mm is not listed
    EXPECT_EQ(messageTexts(), QStringList{msg("MSGNew02")});
    EXPECT_EQ(combo("CBLL")->currentIndex(), 0);
}

TEST_F(NqaxForm, PressureAndSpeedLimitsAreItsOwn) {
    const struct {
        const char* p;
        bool inRange;
    } cases[] = {{"0.1", false}, {"0.15", true}, {"0.7", true}, {"0.71", false}};
    chooseModel(8);   // NQAXM80: Vmax 350 mm/s
    for (const auto& c : cases) {
        enter(c.p, "50", "200", "1", {{"CBL1", "10"}, {"CBL2", "20"}});
        calculate();
        EXPECT_EQ(form->Row(1).verdict, c.inRange ? InRangeText : OutRangeText) << c.p;
        EXPECT_EQ(form->Row(2).range, "50.00 ~ 350.00") << c.p;
    }
}

} // namespace
