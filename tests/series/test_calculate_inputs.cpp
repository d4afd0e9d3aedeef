// Calculate, by click or Enter, takes every input exactly as the screen shows it: an empty input, a
// text that is not a number and a value out of range each stop it with their box, the focus goes to
// that field, and no result of another input stays on screen. Run over every registered form.
#include "series/AllFormsFixture.h"

#include "core/units/UnitConvert.h"

#include "core/widgets/RichEditNew.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QSignalSpy>

#include <algorithm>
#include <set>

namespace {

class CalculateInputs : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        showWindow();
    }
    // The text of an input as the user leaves it.
    static void setText(series::TSeriesFormEngine::InputWidgets* in, const QString& text) {
        if (in->combo) {
            seriestest::TypeInto(in->combo, text);
            if (text.isEmpty())   // a backspace on an empty line leaves it empty
                in->combo->lineEdit()->clear();
        } else {
            in->edit->setPlainText(text);
        }
    }
    // Empties a field as the user does: everything selected, then deleted.
    static void emptyByKeys(series::TSeriesFormEngine::InputWidgets* in) {
        in->control()->setFocus();
        QWidget* keys = in->combo ? in->combo->lineEdit() : QApplication::focusWidget();
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    static bool hasFocus(const series::TSeriesFormEngine::InputWidgets* in) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == in->control() || in->control()->isAncestorOf(f));
    }
    static bool anyShown(const series::TSeriesFormEngine* f) {
        for (int n = 0; n <= f->RowCount(); ++n)
            if (!f->Row(n).value.isEmpty() || !f->Row(n).verdict.isEmpty())
                return true;
        return f->PrintButton()->isEnabled() || f->SaveButton()->isEnabled();
    }
};

// Each numeric input shown, with each kind of bad text, by mouse click on Calculate and by Enter in
// another field; after each refusal a good value calculates again.
TEST_F(CalculateInputs, EveryBadInputStopsCalculateWithItsBoxAndFocus) {
    struct Bad {
        const char* text;
        const char* message;   // the start of the box text
    };
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        for (const series::InputDef& def : form->Definition().inputs) {
            auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
            // A locked input (its mounting fixes it) takes no typing.
            if (!in || !in->unit || !in->control()->isVisibleTo(form) || !in->control()->isEnabled() ||
                (in->combo && !in->combo->isEditable()))
                continue;
            const QString good = in->text();
            const QString where = QLatin1String(l.code) + QLatin1Char(' ') + QLatin1String(def.control);
            std::vector<Bad> cases = {{"1-", "1-"}, {"-", "-"}, {"9999999", "The value is out of"},
                                      {"-9999999", "The value is out of"}};
            cases.push_back({"", "Please enter a value"});
            for (const Bad& bad : cases) {
                for (const bool byEnter : {false, true}) {
                    // Results of the good value first: a refusal must take them away.
                    setText(in, good);
                    boxes.clear();
                    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                    ASSERT_TRUE(form->ResultsValid()) << where.toStdString();

                    setText(in, QLatin1String(bad.text));
                    // A key filter may have refused part of it: then the text shown is what counts.
                    QString expected = QLatin1String(bad.message);
                    if (in->text() != QLatin1String(bad.text)) {
                        double v = 0;
                        if (units::ReadNumber(in->text(), v))
                            continue;
                        expected = in->text();
                    }
                    boxes.clear();
                    if (byEnter) {
                        // Enter from the model list: the bad field is not the one left.
                        form->ModelCombo()->setFocus();
                        QTest::keyClick(form->ModelCombo(), Qt::Key_Return);
                    } else {
                        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                    }
                    const QString what = where + QStringLiteral(" \"%1\"").arg(QLatin1String(bad.text)) +
                                         (byEnter ? QStringLiteral(" Enter") : QStringLiteral(" click"));
                    EXPECT_FALSE(anyShown(form)) << what.toStdString();
                    ASSERT_EQ(messageTexts().size(), 1) << what.toStdString() << ": " << messageTexts().join('|').toStdString();
                    EXPECT_TRUE(messageTexts().front().startsWith(expected))
                        << what.toStdString() << ": " << messageTexts().front().toStdString();
                    EXPECT_TRUE(hasFocus(in)) << what.toStdString();
                    ++checked;
                }
            }
            setText(in, good);
        }
    });
    EXPECT_GT(checked, 0);
}

// An emptied numeric input of any form is refused on every way to Calculate: one box naming the
// field, the field left empty with the focus in it, no row text and nothing to print or save. No
// range holding 0 lets an empty field pass as 0.
TEST_F(CalculateInputs, EmptiedInputIsRefusedOnEveryWayToCalculate) {
    enum class Way { Click, Enter, TabThenClick };
    int checked = 0;
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        // Each input once, in the first mounting that shows it.
        std::set<std::string> done;
        const std::size_t mountings = std::max<std::size_t>(form->Mountings().size(), 1);
        for (std::size_t m = 0; m < mountings; ++m) {
            if (!form->Mountings().empty()) {
                QWidget* radio = form->Mountings()[m].radio;
                if (!radio->isEnabled())
                    continue;
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            }
            for (const series::InputDef& def : form->Definition().inputs) {
                auto* in = def.control ? form->Input(QLatin1String(def.control)) : nullptr;
                if (!in || !in->unit || !in->control()->isVisibleTo(form) || !in->control()->isEnabled() ||
                    (in->combo && !in->combo->isEditable()) || !done.insert(def.control).second)
                    continue;
                const QString good = in->text();
                const QString caption = in->label ? in->label->text() : QString();
                for (const Way way : {Way::Click, Way::Enter, Way::TabThenClick}) {
                    const std::string what = std::string(l.code) + " mounting " + std::to_string(m + 1) + ' ' +
                                             def.control + " way " + std::to_string(int(way));
                    setText(in, good);
                    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                    ASSERT_TRUE(form->ResultsValid()) << what << ": " << messageTexts().join('|').toStdString();

                    emptyByKeys(in);
                    ASSERT_TRUE(in->text().isEmpty()) << what;
                    boxes.clear();
                    switch (way) {
                    case Way::Click:
                        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                        break;
                    case Way::Enter:
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                        break;
                    case Way::TabThenClick:
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                        EXPECT_TRUE(in->text().isEmpty()) << what << ": leaving the field wrote " << in->text().toStdString();
                        QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
                        break;
                    }
                    ASSERT_EQ(messageTexts(), QStringList{msg("MSGEnterValue") + caption}) << what;
                    EXPECT_TRUE(in->text().isEmpty()) << what << ": " << in->text().toStdString();
                    EXPECT_TRUE(hasFocus(in)) << what;
                    EXPECT_FALSE(anyShown(form)) << what;
                    EXPECT_FALSE(form->PrintButton()->isEnabled() || form->SaveButton()->isEnabled()) << what;
                    ++checked;
                }
                setText(in, good);
            }
        }
    });
    EXPECT_GT(checked, 0);
}

// Calculate through the button's accessibility action (what a screen reader presses) checks the
// inputs like a click: it refuses an empty field, and once the field holds a value again it
// calculates without the focus having to leave the field first.
TEST_F(CalculateInputs, AccessibilityPressRefusesAndThenCalculatesFromTheField) {
    series::TSeriesFormEngine* form = open("KTN");
    ASSERT_TRUE(form);
    auto* lx = form->Input(QStringLiteral("CBLx"));
    const auto press = [&] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->CalculateButton());
        ASSERT_TRUE(a && a->actionInterface());
        // The action animates the click: the button is clicked once the animation ends.
        QSignalSpy clicked(form->CalculateButton(), &QAbstractButton::clicked);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(clicked.wait(5000));
    };
    emptyByKeys(lx);
    boxes.clear();
    QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
    ASSERT_EQ(messageTexts().size(), 1);
    ASSERT_TRUE(hasFocus(lx));

    boxes.clear();
    press();
    EXPECT_EQ(messageTexts().size(), 1) << "the action refuses the empty field too";
    EXPECT_FALSE(anyShown(form));

    QTest::keyClicks(lx->combo->lineEdit(), QStringLiteral("10"));
    ASSERT_TRUE(hasFocus(lx));
    boxes.clear();
    press();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
    EXPECT_TRUE(form->ResultsValid());
    EXPECT_TRUE(form->PrintButton()->isEnabled());
}

// After a leaving check refused a value (left by Tab, or by the press on Calculate that the refusal
// answers), one click on Calculate calculates once the value is right: the refusal belongs to the
// press or key that left the field, never to the next press.
TEST_F(CalculateInputs, OneClickCalculatesOnceARefusedValueIsCorrected) {
    enum class Leave { Tab, ClickOnCalculate };
    const struct {
        const char* form;
        const char* control;
    } cases[] = {{"KTN", "CBLx"}, {"VEK", "CBLoad"}};
    for (const auto& c : cases) {
        for (const Leave leave : {Leave::Tab, Leave::ClickOnCalculate}) {
            const std::string what = std::string(c.form) + (leave == Leave::Tab ? " Tab" : " click");
            series::TSeriesFormEngine* form = open(c.form);
            ASSERT_TRUE(form) << what;
            auto* in = form->Input(QLatin1String(c.control));
            ASSERT_TRUE(in && in->unit) << what;
            const QString good = in->text();
            QTest::mouseClick(in->combo ? static_cast<QWidget*>(in->combo->lineEdit()) : in->edit->editor(), Qt::LeftButton);
            ASSERT_TRUE(hasFocus(in)) << what;
            QWidget* keys = QApplication::focusWidget();
            const auto retype = [keys](const QString& text) {
                QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(keys, text);
            };
            retype(QStringLiteral("9999999"));
            boxes.clear();
            if (leave == Leave::Tab)
                QTest::keyClick(keys, Qt::Key_Tab);
            else
                QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
            ASSERT_EQ(messageTexts().size(), 1) << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_TRUE(messageTexts().front().startsWith(QLatin1String("The value is out of")))
                << what << ": " << messageTexts().front().toStdString();
            EXPECT_FALSE(anyShown(form)) << what;
            ASSERT_TRUE(hasFocus(in)) << what;

            retype(good);
            boxes.clear();
            QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
            EXPECT_TRUE(messageTexts().isEmpty()) << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_TRUE(form->ResultsValid()) << what;
            // The first row's value reads to a screen reader.
            const auto* row = form->RowWidgetsOf(form->Definition().rows.front().number);
            ASSERT_TRUE(row) << what;
            QAccessibleInterface* value = QAccessible::queryAccessibleInterface(row->value);
            ASSERT_TRUE(value && value->textInterface()) << what;
            EXPECT_FALSE(value->textInterface()->text(0, value->textInterface()->characterCount()).isEmpty()) << what;
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        }
    }
}

// A text that is not a number is refused as it stands on each way, once: Enter does not take it as 0,
// the click shows one box, and the field keeps what was typed.
TEST_F(CalculateInputs, TextThatIsNotANumberIsNeverTakenAsZero) {
    const struct {
        const char* form;
        const char* control;
        const char* text;
    } cases[] = {{"VEK", "CBLoad", "1.2.3"}, {"LW6E", "CBmu", "1.."}, {"KTN", "CBLx", "1.2.3"}};
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = open(c.form);
        ASSERT_TRUE(form) << c.form;
        auto* in = form->Input(QLatin1String(c.control));
        ASSERT_TRUE(in) << c.control;
        const QString good = in->text();
        for (const bool byEnter : {false, true}) {
            const std::string what = std::string(c.form) + (byEnter ? " Enter" : " click");
            setText(in, QLatin1String(c.text));
            in->control()->setFocus();
            boxes.clear();
            if (byEnter)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
            EXPECT_EQ(messageTexts(), QStringList{QLatin1String(c.text) + msg("MSGConvertError")})
                << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_EQ(in->text(), QLatin1String(c.text)) << what;
            EXPECT_FALSE(anyShown(form)) << what;
        }
        setText(in, good);
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// A form left by Return with a bad text in a field keeps its leaving check to itself: neither the
// press on Return nor a later focus change or another form shows a box for a form no one sees.
TEST_F(CalculateInputs, AFormLeftByReturnShowsNoLeavingBoxWhileHidden) {
    const struct {
        const char* form;
        const char* control;
        const char* text;
    } cases[] = {{"KTN", "CBLx", "1.2.3"}, {"VEK", "CBLoad", "1.2.3"}, {"LW6E", "CBmu", "9999999"}};
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = open(c.form);
        ASSERT_TRUE(form) << c.form;
        auto* in = form->Input(QLatin1String(c.control));
        ASSERT_TRUE(in) << c.control;
        QWidget* keys = in->combo ? static_cast<QWidget*>(in->combo->lineEdit()) : in->control();
        QTest::mouseClick(keys, Qt::LeftButton);
        ASSERT_TRUE(hasFocus(in)) << c.form;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.text));
        boxes.clear();
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        ASSERT_FALSE(form->isVisible()) << c.form;
        QTest::keyClick(window.get(), Qt::Key_Tab);

        // Another form, and the focus moving through its fields by pointer and by Tab.
        series::TSeriesFormEngine* other = open("KTB");
        ASSERT_TRUE(other);
        auto* field = other->Input(QStringLiteral("CBLL"));
        ASSERT_TRUE(field && field->combo);
        QTest::mouseClick(field->combo->lineEdit(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(other->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        EXPECT_TRUE(messageTexts().isEmpty()) << c.form << ": " << messageTexts().join('|').toStdString();

        // The series launched again starts afresh, with nothing to say either.
        ASSERT_TRUE(open(c.form)) << c.form;
        EXPECT_TRUE(messageTexts().isEmpty()) << c.form << ": " << messageTexts().join('|').toStdString();
        QTest::mouseClick(window->CurrentSeriesForm->find<QAbstractButton>(QStringLiteral("SkbReturn")),
                          Qt::LeftButton);
    }
}

} // namespace
