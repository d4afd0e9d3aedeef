// Assistive technology acts on a form as the user's own hand does: Toggle on a radio button is a click
// on it, and a value set through a field's accessible text interface (dictation, on-screen keyboards)
// is typing. Every form is driven through the same steps twice, once by pointer and keyboard and once
// through the accessibility interfaces on a fresh form, and must show the same at every step.
#include "series/AllFormsFixture.h"

#include "core/FormServices.h"
#include "core/widgets/RichEditNew.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "support/QueuedActions.h"
#include "support/PointerClicks.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

enum class Hand { User, Assistive };

using seriestest::ReadAloud;

// Everything a user finds on a form: each control shown, whether it can be used, and what it holds
// (results as a screen reader reads them).
QStringList Screen(QWidget* form) {
    QStringList out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        QString what;
        if (auto* field = qobject_cast<TRichEdit*>(w)) {
            what = ReadAloud(field);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            what = list->currentText() + QStringLiteral(" of %1").arg(list->count());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isCheckable())
                what = button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            what = label->text();
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* item = grid->item(r, c))
                        what += item->text() + QLatin1Char('|');
        } else {
            continue;
        }
        out << QStringLiteral("%1%2: %3").arg(w->objectName(), w->isEnabled() ? QString() : QStringLiteral(" (off)"), what);
    }
    return out;
}

// The lines only one of two screens shows, each marked by the side it is on.
QString Difference(const QStringList& byHand, const QStringList& byTool) {
    QString out;
    for (const QString& line : byHand)
        if (!byTool.contains(line))
            out += QStringLiteral("  hand: ") + line + QLatin1Char('\n');
    for (const QString& line : byTool)
        if (!byHand.contains(line))
            out += QStringLiteral("  tool: ") + line + QLatin1Char('\n');
    return out;
}

bool Usable(const QWidget* w, const QWidget* form) { return w && w->isVisibleTo(form) && w->isEnabled(); }

// A radio button or check box ticked: a click on it, or its Toggle action.
void Tick(QAbstractButton* button, Hand hand) {
    if (hand == Hand::User) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(a && a->actionInterface()) << button->objectName().toStdString();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(toggle)) << button->objectName().toStdString();
    a->actionInterface()->doAction(toggle);
    testsupport::RunQueuedActions();
}

// The line a field or an editable list is typed into, and what a screen reader edits it through.
QWidget* TypedInto(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return control;
}

// A new text for an input: the field clicked, then everything typed over, or the whole text set
// through the accessible text interface (by a tool that may not click first); then Tab leaves it.
void Enter(QWidget* control, const QString& text, Hand hand, bool clickFirst = true) {
    QWidget* line = TypedInto(control);
    if (clickFirst || hand == Hand::User)
        QTest::mouseClick(line, Qt::LeftButton);
    if (hand == Hand::User) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    } else {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(line);
        ASSERT_TRUE(a && a->editableTextInterface() && a->textInterface()) << control->objectName().toStdString();
        a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
        testsupport::RunQueuedActions();   // a line without the focus takes it, then the text
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Another value for an input: its number doubled, or 1 where it holds none.
QString Changed(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v != 0 ? QString::number(2 * v, 'g', 6) : QStringLiteral("1");
}

// The radio buttons and check boxes a form offers, and its inputs: the fields and editable lists.
void Controls(QWidget* form, QStringList& ticks, QStringList& inputs) {
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && Usable(b, form))
            ticks << b->objectName();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        auto* field = qobject_cast<TRichEdit*>(w);
        auto* list = qobject_cast<QComboBox*>(w);
        if (((field && !field->isReadOnly()) || (list && list->isEditable())) && Usable(w, form))
            inputs << w->objectName();
    }
}

class AssistiveInput : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();
        // The candidate debug box is for catalogue work, not for these steps.
        QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("DeBug=0\n");
        ini.close();
        showWindow();
    }

    // The form of a launcher, opened anew by its button, with nothing remembered from before.
    QWidget* openFresh(const SeriesLauncher& l) {
        window->FreeSeriesForms();
        BaseClass->SavedComboText.clear();
        ResultsShown = false;
        QTest::mouseClick(window->SeriesButton(QLatin1String(l.code)), Qt::LeftButton);
        boxes.clear();
        return window->CurrentSeriesForm.data();
    }

    static const SeriesLauncher* launcher(const char* code) {
        for (const SeriesLauncher& l : SeriesLaunchers())
            if (QLatin1String(l.code) == QLatin1String(code))
                return &l;
        return nullptr;
    }

    // Opens the form of every usable series button anew and runs body(launcher, form, ticks, inputs)
    // with its radio buttons and check boxes and its inputs.
    template <class Body>
    void forEachFreshForm(Body body) {
        for (const SeriesLauncher& l : SeriesLaunchers()) {
            TSkinButton* button = window->SeriesButton(QLatin1String(l.code));
            if (!SeriesFormAvailable(l) || !button || !button->isEnabled())
                continue;
            QWidget* form = openFresh(l);
            ASSERT_TRUE(form) << l.code;
            QStringList ticks, inputs;
            Controls(form, ticks, inputs);
            body(l, form, ticks, inputs);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    // Calculate by a click; a form that shows its results on a page of their own goes back to its inputs.
    QStringList calculate(QWidget* form) {
        QTest::mouseClick(form->findChild<QAbstractButton*>(QStringLiteral("sbcacle")), Qt::LeftButton);
        QStringList shown = Screen(form);
        if (auto* back = form->findChild<QAbstractButton*>(QStringLiteral("btnReturn2")); Usable(back, form))
            QTest::mouseClick(back, Qt::LeftButton);
        return shown;
    }

    // The steps every form goes through, by one hand: each radio button ticked (then ticked again),
    // each input given another value, each followed by Calculate. Returns what each step showed.
    std::vector<std::pair<QString, QStringList>> drive(QWidget* form, Hand hand, const QStringList& radios,
                                                       const QStringList& inputs) {
        std::vector<std::pair<QString, QStringList>> seen;
        const auto note = [&](const QString& step, QStringList screen) {
            screen << messageTexts();
            boxes.clear();
            seen.emplace_back(step, screen);
        };
        note(QStringLiteral("opened"), Screen(form));
        note(QStringLiteral("defaults calculated"), calculate(form));
        for (const QString& name : radios) {
            auto* radio = form->findChild<QAbstractButton*>(name);
            if (!Usable(radio, form)) {
                note(name + QStringLiteral(" not usable"), {});
                continue;
            }
            Tick(radio, hand);
            note(name + QStringLiteral(" ticked"), Screen(form));
            note(name + QStringLiteral(" calculated"), calculate(form));
            // A click on the button ticked already changes nothing: the results stay.
            const QStringList before = Screen(form);
            Tick(radio, hand);
            if (qobject_cast<QRadioButton*>(radio)) {
                EXPECT_EQ(Screen(form), before) << name.toStdString() << " ticked again";
            }
            note(name + QStringLiteral(" ticked again"), Screen(form));
        }
        for (const QString& name : inputs) {
            QWidget* control = form->findChild<QWidget*>(name);
            if (!Usable(control, form)) {
                note(name + QStringLiteral(" not usable"), {});
                continue;
            }
            const QString text = qobject_cast<QComboBox*>(control) ? static_cast<QComboBox*>(control)->currentText()
                                                                  : static_cast<TRichEdit*>(control)->text();
            Enter(control, Changed(text), hand);
            note(name + QStringLiteral(" entered"), Screen(form));
            note(name + QStringLiteral(" calculated"), calculate(form));
        }
        return seen;
    }
};

TEST_F(AssistiveInput, EveryRadioButtonAndFieldDoesByAssistiveTechnologyWhatTheHandDoes) {
    int forms = 0;
    forEachFreshForm([&](const SeriesLauncher& l, QWidget* form, const QStringList& ticks, const QStringList& inputs) {
        ASSERT_FALSE(inputs.isEmpty()) << l.code;
        const auto byHand = drive(form, Hand::User, ticks, inputs);
        form = openFresh(l);
        ASSERT_TRUE(form) << l.code;
        const auto byTool = drive(form, Hand::Assistive, ticks, inputs);
        EXPECT_EQ(byHand.size(), byTool.size()) << l.code;
        for (std::size_t i = 0; i < std::min(byHand.size(), byTool.size()); ++i) {
            EXPECT_EQ(byHand[i].first, byTool[i].first) << l.code;
            if (byHand[i].second != byTool[i].second) {
                ADD_FAILURE() << l.code << ", " << byHand[i].first.toStdString() << ": by hand and by tool differ\n"
                              << Difference(byHand[i].second, byTool[i].second).toStdString();
                break;   // the later steps only repeat the difference
            }
        }
        ++forms;
    });
    EXPECT_GT(forms, 0);
}

// Every radio button and check box of every form takes a click anywhere on it as the form places and
// sizes it: a click at its middle (where voice control, dwell and eye-gaze clicks land) or just inside
// any corner, through the window as the pointer's, reaches it and ticks it (a check box changes).
TEST_F(AssistiveInput, EveryRadioButtonAndCheckBoxTakesAClickAnywhereOnIt) {
    int clicked = 0;
    forEachFreshForm([&](const SeriesLauncher& l, QWidget* form, const QStringList& ticks, const QStringList&) {
        for (const QString& name : ticks) {
            auto* tick = form->findChild<QAbstractButton*>(name);
            if (!Usable(tick, form))
                continue;   // hidden by a mounting ticked before it
            for (const testsupport::Spot& spot : testsupport::kMiddleAndCorners) {
                const std::string what = std::string(l.code) + " " + name.toStdString() + " at its " + spot.name;
                // On a screen smaller than the window is laid out for, the user scrolls to it first.
                testsupport::ScrollIntoView(tick);
                const bool before = tick->isChecked();
                QSignalSpy clicks(tick, &QAbstractButton::clicked);
                testsupport::ClickAtAccessible(tick, spot);
                EXPECT_EQ(clicks.count(), 1) << what;
                EXPECT_EQ(tick->isChecked(), qobject_cast<QRadioButton*>(tick) ? true : !before) << what;
                boxes.clear();
                ++clicked;
            }
        }
    });
    EXPECT_GT(clicked, 0);
}

// Every list of every form that cannot be edited tells a screen reader the entry it shows where a
// reader reads a list's value, its text (Qt's bridge offers no selection to read it from), also after
// the user chose another entry with a key; and it is named by its caption, not by its entry.
TEST_F(AssistiveInput, EveryListThatCannotBeEditedTellsTheEntryItShows) {
    int lists = 0;
    forEachFreshForm([&](const SeriesLauncher& l, QWidget* form, const QStringList&, const QStringList&) {
        for (QComboBox* list : form->findChildren<QComboBox*>()) {
            if (list->isEditable() || !Usable(list, form) || list->count() == 0)
                continue;
            const std::string where = std::string(l.code) + " " + list->objectName().toStdString();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
            ASSERT_TRUE(a) << where;
            QAccessibleTextInterface* text = a->textInterface();
            ASSERT_TRUE(text) << where << " offers no text";
            EXPECT_EQ(text->text(0, text->characterCount()), list->currentText()) << where;
            const QLabel* caption = nullptr;
            for (const QLabel* label : form->findChildren<QLabel*>())
                if (label->buddy() == list)
                    caption = label;
            if (caption) {
                EXPECT_EQ(a->text(QAccessible::Name), caption->text()) << where;
            }
            if (list->count() > 1) {
                list->setFocus();
                QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
                boxes.clear();
                EXPECT_EQ(text->text(0, text->characterCount()), list->currentText()) << where << " after a key";
            }
            ++lists;
        }
    });
    EXPECT_GT(lists, 0);
}

// Every editable list emptied by the user's keys is read by its caption alone, with no value: a
// screen reader reads such a list's value from its line, and the line's name where the line holds no
// text, so the line says nothing of its own; the list is named by its caption once.
TEST_F(AssistiveInput, EveryEditableListEmptiedIsReadByItsCaptionWithNoValue) {
    int lists = 0;
    forEachFreshForm([&](const SeriesLauncher& l, QWidget* form, const QStringList&, const QStringList&) {
        for (QComboBox* list : form->findChildren<QComboBox*>()) {
            if (!list->isEditable() || !Usable(list, form))
                continue;
            const std::string where = std::string(l.code) + " " + list->objectName().toStdString();
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
            boxes.clear();
            ASSERT_TRUE(list->currentText().isEmpty()) << where;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
            ASSERT_TRUE(a) << where;
            const QLabel* caption = nullptr;
            for (const QLabel* label : form->findChildren<QLabel*>())
                if (label->buddy() == list)
                    caption = label;
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << where;
            if (caption)
                EXPECT_EQ(a->text(QAccessible::Name), caption->text()) << where;
            ASSERT_TRUE(a->textInterface()) << where;
            EXPECT_EQ(a->textInterface()->characterCount(), 0) << where;
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* part = a->child(i);
                if (!part || part->role() != QAccessible::EditableText)
                    continue;
                EXPECT_EQ(part->text(QAccessible::Name), QString()) << where << ": its line is read as its value";
                EXPECT_EQ(part->text(QAccessible::Value), QString()) << where;
            }
            ++lists;
        }
    });
    EXPECT_GT(lists, 0);
}

// A field not on screen takes no text through the accessible text interface, as no hand could type
// there: NQE's eccentric load W belongs to the vertical mounting and is hidden in the one a form
// opens with; a set of 7, an insertion and a deletion leave it, and the form, as they were.
TEST_F(AssistiveInput, AHiddenFieldTakesNoTextFromAssistiveTechnology) {
    const SeriesLauncher* nqe = launcher("NQE");
    ASSERT_TRUE(nqe);
    auto* form = dynamic_cast<series::TSeriesFormEngine*>(openFresh(*nqe));
    ASSERT_TRUE(form);
    series::TSeriesFormEngine::InputWidgets* load = form->Input(QStringLiteral("CBWH"));
    ASSERT_TRUE(load && load->edit);
    ASSERT_FALSE(load->control()->isVisible());
    const QString held = load->text();
    const QStringList shown = Screen(form);
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(load->control());
    ASSERT_TRUE(a && a->editableTextInterface());
    a->setText(QAccessible::Value, QStringLiteral("7"));
    a->editableTextInterface()->insertText(0, QStringLiteral("7"));
    a->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(load->text(), held);
    EXPECT_EQ(Screen(form), shown);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// KTD after a Calculate: the pressure set to 0.5 through the list's text interface clears the verdicts
// for 0.2 and is what the next Calculate takes, as typed; 50 MPa set the same way, with the focus in
// another field, is refused with the range box when the field is left, and keeps the focus, as typed.
TEST_F(AssistiveInput, APressureSetThroughTheTextInterfaceIsReadAndCheckedAsTyped) {
    const SeriesLauncher* ktd = launcher("KTD");
    ASSERT_TRUE(ktd);
    const auto verdicts = [](const series::TSeriesFormEngine* f) {
        QStringList out;
        for (int n = 0; n < f->RowCount(); ++n)
            out << f->Row(n).value + QLatin1Char(' ') + f->Row(n).verdict;
        return out.join(QLatin1Char('|'));
    };
    std::map<Hand, QStringList> seen;
    for (const Hand hand : {Hand::User, Hand::Assistive}) {
        SCOPED_TRACE(hand == Hand::User ? "typed" : "set through the text interface");
        auto* form = dynamic_cast<series::TSeriesFormEngine*>(openFresh(*ktd));
        ASSERT_TRUE(form);
        QWidget* pressure = form->Input(QStringLiteral("CBPress"))->control();
        calculate(form);
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join(QLatin1Char('|')).toStdString();
        const QString atDefaults = verdicts(form);

        Enter(pressure, QStringLiteral("0.5"), hand);
        EXPECT_FALSE(form->ResultsValid());
        EXPECT_FALSE(form->PrintButton()->isEnabled());
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        calculate(form);
        ASSERT_TRUE(form->ResultsValid()) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_NE(verdicts(form), atDefaults);
        seen[hand] << verdicts(form);

        // The focus elsewhere: a tool sets the text without a click.
        QTest::mouseClick(TypedInto(form->Input(QStringLiteral("CBLoad"))->control()), Qt::LeftButton);
        boxes.clear();
        Enter(pressure, QStringLiteral("50"), hand, false);
        EXPECT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(pressure->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == pressure);
        seen[hand] << messageTexts();
        boxes.clear();
    }
    EXPECT_EQ(seen[Hand::User], seen[Hand::Assistive]);
}

// A field whose check keeps the focus (KTD's mean speed, a list's line, holding "1..": not a number)
// answers assistive technology as it answers the hand. Whichever way the focus or the text comes (the
// focus moved to the load mass, text set there, the text set on the field itself, a press on another
// list or on Calculate), the call returns before the check's box; then the box comes once, and it
// all ends where the click or the keys end: the focus back on the mean speed, the load mass as it was,
// the mean speed as typed, the list clicked or pressed as it was and closed.
TEST_F(AssistiveInput, AFieldsCheckAnswersAToolAsItAnswersTheHand) {
    const SeriesLauncher* ktd = launcher("KTD");
    ASSERT_TRUE(ktd);
    const QString press = QAccessibleActionInterface::pressAction();
    const auto accessible = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_TRUE(a && a->actionInterface());
        return a;
    };
    struct Form {
        series::TSeriesFormEngine* form;
        QWidget* speed;   // the field whose check keeps the focus
        QWidget* load;    // another field
        QWidget* list;    // another list
    };
    const struct {
        const char* what;
        const char* typed;   // typed into the mean speed first, by keys
        std::function<void(const Form&)> byHand;
        std::function<void(const Form&)> byTool;
    } cases[] = {
        {"the focus moved to another field", "1..", [](const Form& f) { QTest::mouseClick(f.load, Qt::LeftButton); },
         [&](const Form& f) { accessible(f.load)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction()); }},
        {"text set on another field", "1..", [](const Form& f) { QTest::mouseClick(f.load, Qt::LeftButton); },
         [](const Form& f) { QAccessible::queryAccessibleInterface(f.load)->setText(QAccessible::Value, QStringLiteral("2")); }},
        {"text set on the field", "1.", [](const Form&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period); },
         [](const Form& f) {
             QAccessibleInterface* a = QAccessible::queryAccessibleInterface(TypedInto(f.speed));
             a->editableTextInterface()->insertText(a->textInterface()->characterCount(), QStringLiteral("."));
         }},
        {"a press on another list", "1..", [](const Form& f) { QTest::mouseClick(f.list, Qt::LeftButton); },
         [&](const Form& f) { accessible(f.list)->actionInterface()->doAction(press); }},
        {"a press on Calculate", "1..", [](const Form& f) { QTest::mouseClick(f.form->CalculateButton(), Qt::LeftButton); },
         [&](const Form& f) { accessible(f.form->CalculateButton())->actionInterface()->doAction(press); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<Hand, QStringList> seen;
        for (const Hand hand : {Hand::User, Hand::Assistive}) {
            SCOPED_TRACE(hand == Hand::User ? "by hand" : "by tool");
            auto* form = dynamic_cast<series::TSeriesFormEngine*>(openFresh(*ktd));
            ASSERT_TRUE(form);
            const Form f{form, form->Input(QStringLiteral("cbAVGV"))->control(),
                         form->Input(QStringLiteral("CBLoad"))->control(), form->Input(QStringLiteral("CBst"))->control()};
            QTest::mouseClick(TypedInto(f.speed), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.typed));
            boxes.clear();
            if (hand == Hand::User) {
                c.byHand(f);
            } else {
                c.byTool(f);
                EXPECT_TRUE(messageTexts().isEmpty()) << "shown inside the call: " << messageTexts().join(u'|').toStdString();
            }
            EXPECT_TRUE(QTest::qWaitFor([this] { return !messageTexts().isEmpty(); }, 2000));
            QTest::qWait(300);   // a second box, or a press still being shown, has come by now
            auto* list = qobject_cast<QComboBox*>(f.list);
            ASSERT_TRUE(list);
            const bool listOpen = list->view()->isVisible();
            list->hidePopup();
            QWidget* focus = QApplication::focusWidget();
            const bool onSpeed = focus && (focus == f.speed || f.speed->isAncestorOf(focus));
            seen[hand] << messageTexts() << QStringLiteral("focus on the mean speed: %1").arg(onSpeed)
                       << QStringLiteral("load mass: ") + ReadAloud(f.load)
                       << QStringLiteral("mean speed: ") + ReadAloud(TypedInto(f.speed))
                       << QStringLiteral("stroke: %1, open: %2").arg(list->currentText()).arg(listOpen);
        }
        const QStringList oneBoxAndBack = {QStringLiteral("1.. is not a valid number."),
                                           QStringLiteral("focus on the mean speed: 1"), QStringLiteral("load mass: 0.5"),
                                           QStringLiteral("mean speed: 1.."), QStringLiteral("stroke: 10, open: 0")};
        EXPECT_EQ(seen[Hand::Assistive], oneBoxAndBack);
        EXPECT_EQ(seen[Hand::User], oneBoxAndBack);
    }
}

// A field whose check refuses what it holds keeps the control the user went to from being worked,
// however it is worked: clicked, or through assistive technology, which works it without a click (Press
// or Show menu on a list, Toggle on a radio button). KTD's mean speed holds "1.." (not a number), KTE-Z's
// pressure 0.900 MPa (above its range).
class RefusingField : public AssistiveInput {
protected:
    enum class Way { Click, ClickTakingNoFocus, Press, ShowMenu, Toggle };
    static const char* name(Way way) {
        switch (way) {
        case Way::Click: return "a click";
        case Way::ClickTakingNoFocus: return "a click on a list that takes no focus on a click";
        case Way::Press: return "Press";
        case Way::ShowMenu: return "Show menu";
        case Way::Toggle: return "Toggle";
        }
        return "";
    }
    struct Case {
        const char* code;
        const char* field;
        const char* refused;   // typed into the field
        const char* list;      // nullptr: the model list
    };
    static constexpr Case kCases[] = {{"KTD", "cbAVGV", "1..", nullptr}, {"KTE2", "CBPress", "0.900", "CBst"}};

    // The form opened anew, with its parts.
    struct Form {
        QWidget* form = nullptr;
        QComboBox* field = nullptr;
        QComboBox* list = nullptr;
    };
    Form openForm(const Case& c) {
        Form f;
        f.form = openFresh(*launcher(c.code));
        if (!f.form)
            return f;
        f.field = f.form->findChild<QComboBox*>(QLatin1String(c.field));
        auto* engine = dynamic_cast<series::TSeriesFormEngine*>(f.form);
        f.list = c.list ? f.form->findChild<QComboBox*>(QLatin1String(c.list)) : engine ? engine->ModelCombo() : nullptr;
        return f;
    }

    // The refused value typed into the field, by keys.
    void typeRefused(const Form& f, const Case& c) {
        QTest::mouseClick(f.field->lineEdit(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.refused));
        boxes.clear();
    }

    // Works `control` one way; a tool's call returns before the field's box.
    void work(QWidget* control, Way way) {
        if (way == Way::Click || way == Way::ClickTakingNoFocus) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(a && a->actionInterface());
            a->actionInterface()->doAction(way == Way::Press      ? QAccessibleActionInterface::pressAction()
                                           : way == Way::ShowMenu ? QAccessibleActionInterface::showMenuAction()
                                                                  : QAccessibleActionInterface::toggleAction());
            EXPECT_TRUE(messageTexts().isEmpty()) << "shown inside the call: " << messageTexts().join(u'|').toStdString();
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !messageTexts().isEmpty(); }, 2000));
        QTest::qWait(300);   // a second box, or a list's popup closing, has come by now
    }

    // What the user finds after the field's box: the boxes, and the field still holding the value
    // and the focus.
    QStringList fieldAfterTheBox(const Form& f) {
        // The form's focus: the window has the keys again once the window system gives them back.
        QWidget* focus = f.form->window()->focusWidget();
        QStringList out = messageTexts();
        out << QStringLiteral("field: ") + ReadAloud(f.field->lineEdit())
            << QStringLiteral("focus in the field: %1").arg(focus && (focus == f.field || f.field->isAncestorOf(focus)));
        boxes.clear();
        return out;
    }
};

// The list clicked, pressed or opened by Show menu stays closed at its entry, twice in a row. Each list
// was opened once by hand before: from then on Qt gives its popup the focus as a popup.
TEST_F(RefusingField, AListWorkedAnyWayStaysClosedAtItsEntry) {
    for (const Case& c : kCases) {
        std::map<Way, QStringList> seen;
        for (const Way way : {Way::Click, Way::Press, Way::ShowMenu, Way::ClickTakingNoFocus}) {
            SCOPED_TRACE(std::string(c.code) + ", " + name(way));
            const Form f = openForm(c);
            ASSERT_TRUE(f.form && f.field && f.field->lineEdit() && f.list);
            if (way == Way::ClickTakingNoFocus)
                f.list->setFocusPolicy(Qt::NoFocus);
            // Opened once by hand and closed.
            QTest::mouseClick(f.list, Qt::LeftButton);
            ASSERT_TRUE(f.list->view()->isVisible());
            QTest::keyClick(f.list->view(), Qt::Key_Escape);
            ASSERT_FALSE(f.list->view()->isVisible());
            // The window system gives the window back the keys, after what it had to say of the popup.
            testsupport::RunQueuedActions();
            QApplication::setActiveWindow(window.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            const QString entry = f.list->currentText();
            typeRefused(f, c);
            for (int time = 1; time <= 2; ++time) {
                work(f.list, way);
                const bool open = f.list->view()->isVisible();
                f.list->hidePopup();
                QStringList after = fieldAfterTheBox(f);
                EXPECT_EQ(after.size(), 3) << "one box: " << after.join(u'|').toStdString();
                EXPECT_EQ(after.value(after.size() - 2), QStringLiteral("field: ") + QLatin1String(c.refused));
                EXPECT_EQ(after.last(), QStringLiteral("focus in the field: 1"));
                EXPECT_FALSE(open) << "time " << time;
                EXPECT_EQ(f.list->currentText(), entry) << "time " << time;
                seen[way] << after;
            }
        }
        for (const Way way : {Way::Press, Way::ShowMenu, Way::ClickTakingNoFocus})
            EXPECT_EQ(seen[way], seen[Way::Click]) << c.code << ", " << name(way);
    }
}

// After a Calculate, a mounting clicked or toggled stays unticked, the one ticked stays ticked, and
// the form shows what it showed.
TEST_F(RefusingField, AMountingClickedOrToggledStaysAsItWas) {
    for (const Case& c : kCases) {
        std::map<Way, QStringList> seen;
        for (const Way way : {Way::Click, Way::Toggle}) {
            SCOPED_TRACE(std::string(c.code) + ", " + name(way));
            const Form f = openForm(c);
            ASSERT_TRUE(f.form && f.field && f.field->lineEdit());
            auto* ceiling = f.form->findChild<QAbstractButton*>(QStringLiteral("RBTianjing"));
            ASSERT_TRUE(ceiling);
            ASSERT_FALSE(ceiling->isChecked());
            calculate(f.form);
            ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
            ASSERT_TRUE(ceiling->isVisible());
            const auto ticked = [&f] {
                QStringList out;
                for (QRadioButton* r : f.form->findChildren<QRadioButton*>())
                    if (r->isChecked() && r->objectName().startsWith(QLatin1String("RB")))
                        out << r->objectName();
                return out;
            };
            const QStringList before = ticked();
            typeRefused(f, c);
            const QStringList shown = Screen(f.form);
            work(ceiling, way);
            EXPECT_EQ(Screen(f.form), shown) << Difference(shown, Screen(f.form)).toStdString();
            QStringList after = fieldAfterTheBox(f);
            EXPECT_EQ(after.size(), 3) << "one box: " << after.join(u'|').toStdString();
            EXPECT_EQ(after.value(after.size() - 2), QStringLiteral("field: ") + QLatin1String(c.refused));
            EXPECT_EQ(after.last(), QStringLiteral("focus in the field: 1"));
            EXPECT_EQ(ticked(), before);
            seen[way] << after << ticked();
        }
        EXPECT_EQ(seen[Way::Toggle], seen[Way::Click]) << c.code;
    }
}

// The KTE variant forms check their fields on their own: a pressure their check refuses, then a
// click (press and release) on a list or a radio button. The box comes once, the rest of the click
// is refused (the list stays closed, the radio button unticked), and the focus is back in the
// pressure, holding what was typed.
TEST_F(AssistiveInput, AKteVariantFormsCheckRefusesTheClickThatLeftItsField) {
    for (const char* code : {"KTE2", "KTEW7KV"}) {
        SCOPED_TRACE(code);
        for (const char* clicked : {"CBMou", "RBBi"}) {
            SCOPED_TRACE(clicked);
            const SeriesLauncher* l = launcher(code);
            ASSERT_TRUE(l);
            QWidget* form = openFresh(*l);
            ASSERT_TRUE(form);
            auto* pressure = form->findChild<QComboBox*>(QStringLiteral("CBPress"));
            ASSERT_TRUE(pressure && pressure->lineEdit());
            QWidget* other = form->findChild<QWidget*>(QLatin1String(clicked));
            ASSERT_TRUE(Usable(other, form));
            auto* list = qobject_cast<QComboBox*>(other);
            auto* radio = qobject_cast<QAbstractButton*>(other);
            ASSERT_TRUE(list || (radio && !radio->isChecked()));
            const int entry = list ? list->currentIndex() : -1;

            QLineEdit* keys = pressure->lineEdit();
            QTest::mouseClick(keys, Qt::LeftButton);
            ASSERT_TRUE(keys->hasFocus());
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, QStringLiteral("0.9"));   // above 0.7 MPa
            boxes.clear();
            QTest::mouseClick(other, Qt::LeftButton);
            testsupport::RunQueuedActions();

            EXPECT_EQ(messageTexts().size(), 1) << messageTexts().join(u'|').toStdString();
            if (list) {
                EXPECT_FALSE(list->view()->isVisible());
                EXPECT_EQ(list->currentIndex(), entry);
                list->hidePopup();
            } else {
                EXPECT_FALSE(radio->isChecked());
            }
            EXPECT_TRUE(keys->hasFocus());
            EXPECT_DOUBLE_EQ(keys->text().toDouble(), 0.9);   // as typed, in the unit's decimals
        }
    }
}

} // namespace

