// Calculate, by click or Enter, takes every input exactly as the screen shows it: an empty input, a
// text that is not a number and a value out of range each stop it with their box, the focus goes to
// that field, and no result of another input stays on screen. Run over every registered form.
#include "series/AllFormsFixture.h"

#include "core/units/UnitConvert.h"

#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/kte_variants/KteVariantForm.h"
#include "support/PointerClicks.h"

#include <QAccessible>
#include <QPointer>
#include <QAccessibleTextInterface>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// Message boxes as the window system shows them, through the program's own box service: modal, so
// the form's window takes no pointer input while one is up. whileShown runs once a box is up (what the
// user's hand does meanwhile), then the box is answered with its default button.
class ModalBoxes : public platform::QtDialogService {
public:
    explicit ModalBoxes(platform::DialogService* restore) : m_restore(restore) { platform::setDialogService(this); }
    ~ModalBoxes() override { platform::setDialogService(m_restore); }
    ModalBoxes(const ModalBoxes&) = delete;
    ModalBoxes& operator=(const ModalBoxes&) = delete;

    int message(QWidget* parent, const platform::MessageRequest& request) override {
        texts << request.text;
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QPointer<QMessageBox> guard(box);
            if (const std::function<void()> then = std::exchange(whileShown, {}))
                then();
            if (!guard)
                return;
            if (QAbstractButton* answer = box->defaultButton())
                answer->click();
            else
                box->reject();
        });
        return QtDialogService::message(parent, request);
    }
    QString openFile(QWidget*, const platform::FileRequest&) override { return {}; }
    QString saveFile(QWidget*, const platform::FileRequest&) override { return {}; }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    int exec(QDialog*) override { return 0; }

    std::function<void()> whileShown;
    QStringList texts;

private:
    platform::DialogService* m_restore;
};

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
    enum class Way { Click, Enter, TabThenClick };
    // Goes from an emptied field to Calculate the given way; leaving it by Tab writes nothing into it.
    static void reachCalculate(Way way, QAbstractButton* calculate, const std::function<QString()>& text,
                               const std::string& what) {
        switch (way) {
        case Way::Click:
            QTest::mouseClick(calculate, Qt::LeftButton);
            break;
        case Way::Enter:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case Way::TabThenClick:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(text().isEmpty()) << what << ": leaving the field wrote " << text().toStdString();
            QTest::mouseClick(calculate, Qt::LeftButton);
            break;
        }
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
                    reachCalculate(way, form->CalculateButton(), [in] { return in->text(); }, what);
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

// The two KTE variant forms stand beside the engine: every numeric field they show, the acceleration
// of the external actuator included, is refused the same way when emptied.
TEST_F(CalculateInputs, EmptiedInputOfAKteVariantFormIsRefusedOnEveryWayToCalculate) {
    // Their buttons are on once their forms are registered: a window built afresh.
    RegisterKTEVariantForms();
    window.reset();
    showWindow();
    BaseClass->DeBug = false;   // the candidate debug box is for catalogue work
    const std::pair<const char*, const char*> fields[] = {
        {"CBPress", "LBLPress"}, {"CBSpeed1", "LblSpeed1"}, {"CBSpeed2", "LblSpeed2"}, {"CBLoad", "LblLoad"},
        {"CBExt", "LblExt"},     {"CBLx", "LblLx"},         {"CBLy", "LblLy"},         {"CBLz", "LblLz"}};
    for (const char* code : {"KTE2", "KTEW7KV"}) {
        QTest::mouseClick(window->SeriesButton(QLatin1String(code)), Qt::LeftButton);
        auto* form = dynamic_cast<kte::TKteVariantForm*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form) << code;
        seriestest::Pick(form->CBMou, 1);   // an external actuator: its acceleration is asked
        for (const auto& [name, label] : fields) {
            QWidget* field = form->find<QWidget>(QLatin1String(name));
            ASSERT_TRUE(field && !field->isHidden()) << code << ' ' << name;
            auto* combo = qobject_cast<QComboBox*>(field);
            auto* edit = qobject_cast<TRichEdit*>(field);
            const QString good = combo ? combo->currentText() : edit->toPlainText();
            const QString caption = form->find<QLabel>(QLatin1String(label))->text();
            const auto text = [&] { return combo ? combo->currentText() : edit->toPlainText(); };
            for (const Way way : {Way::Click, Way::Enter, Way::TabThenClick}) {
                const std::string what = std::string(code) + ' ' + name + " way " + std::to_string(int(way));
                if (combo)
                    seriestest::TypeInto(combo, good);
                else
                    edit->setPlainText(good);
                boxes.clear();
                QTest::mouseClick(form->sbcacle, Qt::LeftButton);
                ASSERT_EQ(form->ActivePage(), 1) << what << ": " << messageTexts().join('|').toStdString();
                QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("btnReturn2")), Qt::LeftButton);

                // Everything selected by keys and deleted (the acceleration's key filter takes no
                // letter, so no Ctrl+A).
                field->setFocus();
                QWidget* keys = combo ? static_cast<QWidget*>(combo->lineEdit()) : QApplication::focusWidget();
                QTest::keyClick(keys, Qt::Key_End);
                QTest::keyClick(keys, Qt::Key_Home, Qt::ShiftModifier);
                QTest::keyClick(keys, Qt::Key_Delete);
                ASSERT_TRUE(text().isEmpty()) << what;
                boxes.clear();
                reachCalculate(way, form->sbcacle, text, what);
                ASSERT_EQ(messageTexts(), QStringList{msg("MSGEnterValue") + caption}) << what;
                EXPECT_TRUE(text().isEmpty()) << what << ": " << text().toStdString();
                const QWidget* focus = QApplication::focusWidget();
                EXPECT_TRUE(focus && (focus == field || field->isAncestorOf(focus))) << what;
                EXPECT_EQ(form->ActivePage(), 0) << what;
                EXPECT_TRUE(form->ShownRows().isEmpty()) << what;
                EXPECT_FALSE(form->skbPrint->isEnabled() || form->skbSave->isEnabled()) << what;
            }
            if (combo)
                seriestest::TypeInto(combo, good);
            else
                edit->setPlainText(good);
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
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

// A form no one sees takes no command: the accessibility press on the Calculate button of a form left
// by Return neither calculates nor shows its box over the form in use, which answers its own press.
TEST_F(CalculateInputs, AHiddenFormTakesNoAccessibilityPress) {
    const QString press = QAccessibleActionInterface::pressAction();
    series::TSeriesFormEngine* hidden = open("KTN");
    ASSERT_TRUE(hidden);
    emptyByKeys(hidden->Input(QStringLiteral("CBLx")));   // a press would be answered with a box
    QTest::mouseClick(hidden->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    ASSERT_FALSE(hidden->isVisible());
    const QPointer<series::TSeriesFormEngine> kept(hidden);
    series::TSeriesFormEngine* used = open("KTB");
    ASSERT_TRUE(used);
    ASSERT_TRUE(kept) << "the hidden form stays until its series is launched again";

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(hidden->CalculateButton());
    ASSERT_TRUE(a && a->actionInterface());
    EXPECT_FALSE(a->actionInterface()->actionNames().contains(press));
    QSignalSpy clicked(hidden->CalculateButton(), &QAbstractButton::clicked);
    boxes.clear();
    a->actionInterface()->doAction(press);
    EXPECT_FALSE(clicked.wait(500));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
    EXPECT_FALSE(hidden->ResultsValid());

    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(used->CalculateButton());
    ASSERT_TRUE(shown && shown->actionInterface());
    EXPECT_TRUE(shown->actionInterface()->actionNames().contains(press));
    QSignalSpy usedClicked(used->CalculateButton(), &QAbstractButton::clicked);
    shown->actionInterface()->doAction(press);
    ASSERT_TRUE(usedClicked.wait(5000));
    EXPECT_TRUE(used->ResultsValid()) << messageTexts().join('|').toStdString();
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

// The pushers' friction coefficient mistyped as "1..2" by a user's keys, on a form showing results:
// one conversion box on the click and one on Return or the keypad's Enter, the text kept as typed with
// the focus in it, and neither results nor anything to print.
TEST_F(CalculateInputs, MistypedFrictionGivesOneBoxOnClickAndOnEnter) {
    enum class Way { Click, Return, KeypadEnter };
    for (const char* code : {"LW6E", "LW6EZ", "LW6K"}) {
        series::TSeriesFormEngine* form = open(code);
        ASSERT_TRUE(form) << code;
        auto* in = form->Input(QStringLiteral("CBmu"));
        ASSERT_TRUE(in && in->combo) << code;
        const QString good = in->text();
        for (const Way way : {Way::Click, Way::Return, Way::KeypadEnter}) {
            const std::string what = std::string(code) + " way " + std::to_string(int(way));
            boxes.clear();
            QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
            ASSERT_TRUE(form->ResultsValid()) << what << ": " << messageTexts().join('|').toStdString();

            QTest::mouseClick(in->combo->lineEdit(), Qt::LeftButton);
            ASSERT_TRUE(hasFocus(in)) << what;
            boxes.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1..2"));
            ASSERT_EQ(in->text(), QStringLiteral("1..2")) << what;
            // LW6E's field only clears the results while it is typed in; LW6K's reads each text.
            if (QLatin1String(code).startsWith(QLatin1String("LW6E"))) {
                EXPECT_TRUE(messageTexts().isEmpty()) << what << ": " << messageTexts().join('|').toStdString();
            } else {
                EXPECT_TRUE(messageTexts().contains(QStringLiteral("1..") + msg("MSGConvertError"))) << what;
            }
            boxes.clear();
            switch (way) {
            case Way::Click: QTest::mouseClick(form->CalculateButton(), Qt::LeftButton); break;
            case Way::Return: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
            case Way::KeypadEnter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); break;
            }
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("1..2") + msg("MSGConvertError")})
                << what << ": " << messageTexts().join('|').toStdString();
            EXPECT_EQ(in->text(), QStringLiteral("1..2")) << what;
            EXPECT_TRUE(hasFocus(in)) << what;
            EXPECT_FALSE(anyShown(form)) << what;
            setText(in, good);
        }
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

// The same through the window system, with boxes that really are modal. The pointer's press on
// Calculate makes the friction field's check refuse "1..2": its box comes up while the button is
// still held, so the release goes to a window the box blocks and never reaches Calculate. The user
// then goes to another window and comes back with a press on Calculate: that press is answered, one
// box and no results, and so is Enter or the keypad's Enter in the field afterwards.
TEST_F(CalculateInputs, RefusedPressOnCalculateSwallowsNoLaterPress) {
    enum class Way { Return, KeypadEnter };
    for (const Way way : {Way::Return, Way::KeypadEnter}) {
        for (const char* code : {"LW6E", "LW6K"}) {
            const std::string what = std::string(code) + " way " + std::to_string(int(way));
            QApplication::setActiveWindow(window.get());   // a closed box leaves no window active here
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << what;
            series::TSeriesFormEngine* form = open(code);
            ASSERT_TRUE(form) << what;
            auto* in = form->Input(QStringLiteral("CBmu"));
            ASSERT_TRUE(in && in->combo) << what;
            const QString good = in->text();
            QTest::mouseClick(form->CalculateButton(), Qt::LeftButton);
            ASSERT_TRUE(form->ResultsValid()) << what;

            ModalBoxes modal(&boxes);
            QTest::mouseClick(in->combo->lineEdit(), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1..2"));
            ASSERT_EQ(in->text(), QStringLiteral("1..2")) << what;
            const QStringList once{QStringLiteral("1..2") + msg("MSGConvertError")};
            QWidget* calc = form->CalculateButton();
            // The window back in front after a box, the focus where it was (as a click in it does).
            const auto inFront = [&] {
                QApplication::setActiveWindow(calc->window());
                return QTest::qWaitForWindowActive(calc->window()) && hasFocus(in);
            };
            ASSERT_TRUE(inFront()) << what;

            QWindow* screen = calc->window()->windowHandle();
            ASSERT_TRUE(screen) << what;
            const QPoint at = calc->mapTo(calc->window(), calc->rect().center());
            modal.texts.clear();
            modal.whileShown = [&] { QTest::mouseRelease(screen, Qt::LeftButton, {}, at); };
            QTest::mousePress(screen, Qt::LeftButton, {}, at);
            EXPECT_EQ(modal.texts, once) << what << ": " << modal.texts.join('|').toStdString();
            EXPECT_FALSE(anyShown(form)) << what;
            EXPECT_FALSE(form->CalculateButton()->isDown()) << what << ": no release will come to lift it";

            QWidget elsewhere;
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere)) << what;
            modal.texts.clear();
            QTest::mouseClick(screen, Qt::LeftButton, {}, at);
            EXPECT_EQ(modal.texts, once) << what << ": " << modal.texts.join('|').toStdString();
            EXPECT_FALSE(anyShown(form)) << what;

            ASSERT_TRUE(inFront()) << what;
            modal.texts.clear();
            if (way == Way::Return)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(modal.texts, once) << what << ": " << modal.texts.join('|').toStdString();
            EXPECT_EQ(in->text(), QStringLiteral("1..2")) << what;
            EXPECT_FALSE(anyShown(form)) << what;

            setText(in, good);
            QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
        }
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


// A box the user worked in (a Tab or a click in it makes it the active window) hands the activation
// back to the form when it is answered, so leaving a field afterwards still runs its check. KTD, by the
// window system's keys alone: "1..2" in the mean speed gives its box at the second dot; a Tab or a
// click in the box, then OK; 50 and Tab (in range: no box); back by Shift+Tab, 99999999999 and Tab:
// the range box, and the focus stays in the field.
TEST_F(CalculateInputs, ABoxTheUserWorkedInLeavesTheLeavingCheckInPlace) {
    enum class Hand { Tab, Click };
    for (const Hand hand : {Hand::Tab, Hand::Click}) {
        SCOPED_TRACE(hand == Hand::Tab ? "a Tab in the box" : "a click in the box");
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        series::TSeriesFormEngine* form = open("KTD");
        ASSERT_TRUE(form);
        auto* speed = form->Input(QStringLiteral("cbAVGV"));
        ASSERT_TRUE(speed && speed->combo);
        QWindow* screen = window->windowHandle();
        ASSERT_TRUE(screen);
        // Each key as the keyboard sends it, to the window that has the keyboard and its focus
        // widget; the user is slower than the events it sets off.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(screen, key, modifiers);
            QCoreApplication::processEvents();
        };
        const auto type = [&](const char* text) {
            for (const char* c = text; *c; ++c) {
                QTest::keyClick(screen, *c);
                QCoreApplication::processEvents();
            }
        };

        ModalBoxes modal(&boxes);
        QWidget* line = speed->combo->lineEdit();
        testsupport::ScrollIntoView(line);
        QTest::mouseClick(screen, Qt::LeftButton, {}, line->mapTo(window.get(), line->rect().center()));
        ASSERT_TRUE(hasFocus(speed));
        press(Qt::Key_A, Qt::ControlModifier);
        modal.whileShown = [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            if (hand == Hand::Tab) {
                QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
            } else {
                auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_TRUE(text);
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, text->mapTo(box, text->rect().center()));
            }
        };
        type("1..2");
        ASSERT_FALSE(modal.texts.isEmpty());
        EXPECT_EQ(modal.texts.front(), QStringLiteral("1..") + msg("MSGConvertError"));

        modal.texts.clear();
        press(Qt::Key_A, Qt::ControlModifier);
        type("50");
        press(Qt::Key_Tab);
        EXPECT_TRUE(modal.texts.isEmpty()) << modal.texts.join('|').toStdString();
        EXPECT_EQ(speed->text(), u"50");
        EXPECT_FALSE(hasFocus(speed));

        press(Qt::Key_Backtab, Qt::ShiftModifier);
        // Where the keys go, whether or not the window got the activation back.
        QWidget* keys = window->focusWidget();
        ASSERT_TRUE(keys && (keys == speed->control() || speed->control()->isAncestorOf(keys))) << "Shift+Tab went elsewhere";
        press(Qt::Key_A, Qt::ControlModifier);
        type("99999999999");
        press(Qt::Key_Tab);
        ASSERT_EQ(modal.texts.size(), 1) << modal.texts.join('|').toStdString();
        EXPECT_EQ(modal.texts.front(), u"The value is out of the allowed range: 10<= value <= 1000mm/s");
        EXPECT_TRUE(hasFocus(speed));
        EXPECT_EQ(speed->text(), u"99999999999");
        QTest::mouseClick(form->find<QAbstractButton>(QStringLiteral("SkbReturn")), Qt::LeftButton);
    }
}

} // namespace
