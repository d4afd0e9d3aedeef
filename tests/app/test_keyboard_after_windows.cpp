// The keyboard after a window closes, with no window manager to hand the activation on: every window
// the program opens modally (boxes, the load-mass window, the print form and print set-up, history
// save and open with their file dialogs, All Settings with its boxes and the unit window, the
// agreement), closed by each way it offers. The control that had the focus has it again, Tab moves
// on from it, and leaving a field still runs its check. Keys go where the keyboard sends them: to
// the window that has the activation, or nowhere.
#include "series/AllFormsFixture.h"

#include "core/CommonUnit.h"
#include "core/history/History.h"
#include "core/print/FrmPrint.h"
#include "series/engine/SeriesServices.h"
#include "settings/FrmAgreement.h"
#include "settings/SettingsFlow.h"
#include "support/PointerClicks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>

namespace {

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString name = w->objectName();
    if (name.isEmpty())
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            name = b->text();
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + name + QStringLiteral(" in ") +
           w->window()->objectName();
}

// A descendant of root by object name, else a button by its caption; in a message box "Yes", "No" and
// "OK" name its standard buttons, whatever their captions.
QWidget* control(QWidget* root, const QString& name) {
    if (!root)
        return nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(root)) {
        const QMap<QString, QMessageBox::StandardButton> standard = {
            {QStringLiteral("Yes"), QMessageBox::Yes}, {QStringLiteral("No"), QMessageBox::No}, {QStringLiteral("OK"), QMessageBox::Ok}};
        if (QAbstractButton* b = box->button(standard.value(name, QMessageBox::NoButton)))
            return b;
    }
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible())
            return w;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove(u'&') == name)
            return b;
    return nullptr;
}

// The user's keyboard and hand.
class User {
public:
    // The window the keyboard types into.
    static QWindow* keyboard() { return QGuiApplication::focusWindow(); }

    // A key as the keyboard sends it; false (and a failure) when no window takes keys.
    static bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWindow* to = keyboard();
        if (!to) {
            ADD_FAILURE() << "no window has the keyboard for key " << key;
            return false;
        }
        QTest::keyClick(to, key, modifiers);
        QCoreApplication::processEvents();
        return true;
    }
    static void type(const QString& text) {
        for (const QChar c : text) {
            QWindow* to = keyboard();
            if (!to) {
                ADD_FAILURE() << "no window has the keyboard for '" << c.toLatin1() << "'";
                return;
            }
            QTest::keyClick(to, c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    // Tabs round until the control has the focus (a keyboard user's way to reach it).
    static bool tabTo(QWidget* target) {
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i)
            if (!press(Qt::Key_Tab))
                return false;
        EXPECT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << describe(target).toStdString()
                                                       << "; the focus is on " << describe(QApplication::focusWidget()).toStdString();
        return QApplication::focusWidget() == target;
    }
    // A left click through the window, as the pointer gives it.
    static void click(QWidget* w) {
        ASSERT_TRUE(w);
        testsupport::ScrollIntoView(w);
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
        QCoreApplication::processEvents();
    }
};

// How the user closes (or works in) the modal window that came up; it gets that window.
using Answer = std::function<void(QWidget* window)>;

Answer escape() {
    return [](QWidget*) { User::press(Qt::Key_Escape); };
}
// A control of the window pressed by the pointer, or reached by Tab and pressed with a key.
enum class Hand { Click, Space, Return };
Answer press(const QString& name, Hand hand) {
    return [name, hand](QWidget* window) {
        QWidget* target = control(window, name);
        ASSERT_TRUE(target) << name.toStdString() << " not in " << describe(window).toStdString();
        if (hand == Hand::Click) {
            User::click(target);
            return;
        }
        if (User::tabTo(target))
            User::press(hand == Hand::Space ? Qt::Key_Space : Qt::Key_Return);
    };
}
Answer typeAndReturn(const QString& text) {
    return [text](QWidget*) {
        User::type(text);
        User::press(Qt::Key_Return);
    };
}
// In Qt's print set-up, the printer that prints to a file (the last one), chosen by keys.
Answer choosePrintToFile() {
    return [](QWidget* window) {
        auto* printers = qobject_cast<QComboBox*>(control(window, QStringLiteral("printers")));
        ASSERT_TRUE(printers) << "no printer list in " << describe(window).toStdString();
        if (User::tabTo(printers))
            User::press(Qt::Key_End);
        ASSERT_EQ(printers->currentIndex(), printers->count() - 1);
    };
}
// Several steps in one window, in order.
Answer then(std::initializer_list<Answer> steps) {
    std::vector<Answer> all(steps);
    return [all](QWidget* window) {
        for (const Answer& a : all) {
            const QPointer<QWidget> guard(window);
            if (!guard || ::testing::Test::HasFatalFailure())
                return;
            a(window);
        }
    };
}

// Whether the whole control shows: inside the viewport of every scroll area it sits in.
bool inView(QWidget* w) {
    if (!w || !w->isVisible())
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            const QRect shown = area->viewport()->rect();
            const QRect control(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            if (!shown.contains(control))
                return false;
        }
    return true;
}

// The keys are back on the control: the window has the keyboard and the control its focus, and a Tab
// moves on from it (to a control the user can see).
void expectKeysBackOn(QWidget* expected, const std::string& where) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(expected) << where;
    EXPECT_EQ(User::keyboard(), expected->window()->windowHandle())
        << where << ": the keyboard is with " << (User::keyboard() ? User::keyboard()->objectName().toStdString() : "no window");
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << where << ": the focus is on " << describe(QApplication::focusWidget()).toStdString() << ", not on "
        << describe(expected).toStdString();
    if (!User::keyboard())
        return;
    QWidget* from = QApplication::focusWidget();
    User::press(Qt::Key_Tab);
    QWidget* to = QApplication::focusWidget();
    EXPECT_TRUE(to && to != from && !to->visibleRegion().isEmpty())
        << where << ": Tab went from " << describe(from).toStdString() << " to " << describe(to).toStdString();
    User::press(Qt::Key_Backtab, Qt::ShiftModifier);
}
Answer expectKeysBackOn(const QString& name) {
    return [name](QWidget* window) { expectKeysBackOn(control(window, name), name.toStdString()); };
}

// Answers each modal window as it comes up, in order. Whatever is left up when the answers run out
// (or does not close) fails the case and is closed, so a lost keyboard cannot hang the run.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<Answer> answers) : m_answers(answers.begin(), answers.end()) { watch(); }
    ~ModalAnswers() { m_done = true; }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    bool allUsed() const { return m_answers.empty(); }

private:
    void watch() {
        QTimer::singleShot(10, m_context.get(), [this] {
            if (m_done)
                return;
            watch();   // first: an answer may run a nested modal loop
            QWidget* top = QApplication::activeModalWidget();
            // A window answered before is back on top once the one it opened closed; its answer is
            // still running.
            if (!top || !top->isVisible() || m_answered.contains(top)) {
                if (top && !m_answered.isEmpty() && top == m_answered.last() && ++m_waited > 1000) {
                    ADD_FAILURE() << describe(top).toStdString() << " stayed up after its answer";
                    closeStuck(top);
                }
                return;
            }
            if (QApplication::activeWindow() != top) {
                // The window system shows and activates it first; keys sent before then would go to
                // the window beneath.
                if (++m_waited < 1000)
                    return;
                ADD_FAILURE() << describe(top).toStdString() << " never became the active window";
            }
            m_waited = 0;
            const QPointer<QWidget> window(top);
            m_answered.append(top);
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected window " << describe(top).toStdString();
                closeStuck(top);
                return;
            }
            const Answer answer = m_answers.front();
            m_answers.pop_front();
            answer(top);
        });
    }
    static void closeStuck(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    std::deque<Answer> m_answers;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    QList<QPointer<QWidget>> m_answered;
    int m_waited = 0;
    bool m_done = false;
};

class KeyboardAfterWindows : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        HistoryDir = dir.path();
        InstallSettings();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();   // through the window system, which gives it the keyboard
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        platform::setDialogService(nullptr);   // the program's own boxes and dialogs
    }
    void TearDown() override {
        UninstallHistory();
        seriestest::RemoveSeriesHooks();
        TFrmMainShell::SettingsHandler = nullptr;
        delete FrmPrint;
        AllFormsFixture::TearDown();
    }

    QWidget* mainControl(const QString& name) const { return control(window.get(), name); }

    // Runs a case: the focus put where the user works, the window opened as the user opens it and
    // answered; then the keys must be back on the control named.
    void run(const std::string& where, const std::function<void()>& start, const std::function<void()>& open,
             std::vector<Answer> answers, const QString& expected) {
        SCOPED_TRACE(where);
        start();
        if (HasFatalFailure())
            return;
        {
            ModalAnswers modal(std::move(answers));
            open();
            QTest::qWait(30);
            EXPECT_TRUE(modal.allUsed()) << "a window the case expects never came up";
        }
        // A window manager answers in its own time; the user is slower than that.
        (void)QTest::qWaitFor([] { return User::keyboard() && QApplication::focusWidget(); }, 1000);   // checked below
        // "*": the control that opened the window is gone from view; the keys go to the next one.
        if (expected == u"*") {
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(now && now->window() == window.get() && inView(now))
                << where << ": the focus is on " << describe(now).toStdString();
            expectKeysBackOn(now, where);
            return;
        }
        expectKeysBackOn(mainControl(expected), where);
    }

    // Leaving the field runs its check: an out-of-range value and Tab bring the range box.
    void expectLeavingCheck(const QString& field, const std::string& where) {
        SCOPED_TRACE(where + ": leaving check");
        QWidget* line = mainControl(field);
        ASSERT_TRUE(line && QApplication::focusWidget() == line);
        QString boxText;
        ModalAnswers modal({[&](QWidget* box) {
            if (auto* b = qobject_cast<QMessageBox*>(box))
                boxText = b->text();
            User::press(Qt::Key_Return);
        }});
        User::press(Qt::Key_A, Qt::ControlModifier);
        User::type(QStringLiteral("99999999"));
        User::press(Qt::Key_Tab);
        QTest::qWait(30);
        EXPECT_TRUE(boxText.contains(u"range")) << "no range box on leaving: '" << boxText.toStdString() << "'";
        // The box keeps the focus in the field, with the keyboard.
        EXPECT_EQ(User::keyboard(), window->windowHandle());
        EXPECT_EQ(QApplication::focusWidget(), line);
        User::press(Qt::Key_A, Qt::ControlModifier);
        User::type(QStringLiteral("1"));
    }

    series::TSeriesFormEngine* openForm(const char* code) {
        series::TSeriesFormEngine* form = open(code);
        EXPECT_TRUE(form) << code;
        return form;
    }
    void calculate(series::TSeriesFormEngine* form) {
        User::click(form->find<QAbstractButton>(QStringLiteral("sbcacle")));
        ASSERT_TRUE(form->PrintButton()->isEnabled()) << "no results to print";
    }
    void focusField(const QString& name) {
        User::click(mainControl(name));
        ASSERT_EQ(QApplication::focusWidget(), mainControl(name));
    }
};

// The load-mass window ("..." beside Load mass, a click), closed every way it offers.
TEST_F(KeyboardAfterWindows, TheLoadMassWindowGivesTheKeysBackToTheField) {
    const struct {
        const char* way;
        Answer answer;
    } ways[] = {
        {"Escape", escape()},
        {"Cancel clicked", press(QStringLiteral("BtnCancel"), Hand::Click)},
        {"Space on Cancel", press(QStringLiteral("BtnCancel"), Hand::Space)},
        {"Return on Cancel", press(QStringLiteral("BtnCancel"), Hand::Return)},
    };
    for (const char* code : {"LW4R", "KTD"}) {
        series::TSeriesFormEngine* form = openForm(code);
        ASSERT_TRUE(form);
        auto* gravity = form->find<QAbstractButton>(QStringLiteral("SBGravity"));
        ASSERT_TRUE(gravity && gravity->isVisible()) << code;
        for (const auto& w : ways) {
            const std::string where = std::string(code) + ", load-mass window, " + w.way;
            run(where, [&] { focusField(QStringLiteral("CBLoad")); }, [&] { User::click(gravity); }, {w.answer},
                QStringLiteral("CBLoad"));
        }
        expectLeavingCheck(QStringLiteral("CBLoad"), code);
        User::click(form->find<QAbstractButton>(QStringLiteral("SkbReturn")));
    }
}

// Every other window: the user is on a control of the main window (a form's or the main page's),
// presses it, and answers what comes up. The keys must come back to that control.
TEST_F(KeyboardAfterWindows, EveryModalWindowGivesTheKeysBackToTheControlThatOpenedIt) {
    const QString saved = dir.filePath(QStringLiteral("keys"));
    const struct {
        const char* where;
        const char* form;      // the series form the user works in; nullptr: the main page
        const char* control;   // the control pressed (with Space), which must have the keys again
        std::vector<Answer> answers;
        const char* expected = nullptr;   // where the keys go instead, when not to `control`
    } cases[] = {
        // Message boxes.
        {"exit question, No by Escape", nullptr, "sbExit", {escape()}},
        {"exit question, No clicked", nullptr, "sbExit", {press(QStringLiteral("No"), Hand::Click)}},
        {"exit question, Return on No", nullptr, "sbExit", {press(QStringLiteral("No"), Hand::Return)}},
        // The print form, and print set-up over it.
        {"print form, Close clicked", "KTD", "skbPrint", {press(QStringLiteral("btnclose"), Hand::Click)}},
        {"print form, Escape", "KTD", "skbPrint", {escape()}},
        {"print form, Return on Close", "KTD", "skbPrint", {press(QStringLiteral("btnclose"), Hand::Return)}},
        {"print set-up, Escape",
         "KTD",
         "skbPrint",
         {then({press(QStringLiteral("btnprintSet"), Hand::Return), expectKeysBackOn(QStringLiteral("btnprintSet")),
                press(QStringLiteral("btnclose"), Hand::Space)}),
          escape()}},
        {"print set-up's own file dialog, Escape",
         "KTD",
         "skbPrint",
         {then({press(QStringLiteral("btnprintSet"), Hand::Return), expectKeysBackOn(QStringLiteral("btnprintSet")),
                press(QStringLiteral("btnclose"), Hand::Space)}),
          then({choosePrintToFile(), press(QStringLiteral("fileBrowser"), Hand::Space),
                expectKeysBackOn(QStringLiteral("fileBrowser")), escape()}),
          escape()}},
        // History save: the save dialog, then the box that says it is saved.
        {"history save, box answered by Return", "KTD", "skbSave", {typeAndReturn(saved), escape()}},
        {"history save, box's OK clicked",
         "KTD",
         "skbSave",
         {typeAndReturn(saved + u'2'), press(QStringLiteral("OK"), Hand::Click)}},
        {"history save, cancelled", "KTD", "skbSave", {escape()}},
        // History open: the open dialog.
        {"history open, cancelled", nullptr, "SkbHistory", {escape()}},
        {"history open, a file opened", nullptr, "SkbHistory", {typeAndReturn(saved + QStringLiteral(".KTD"))}, "*"},
        // All Settings, its question and the unit window over it. Its grids keep Tab for their cells, so
        // the pointer reaches its pages and buttons.
        {"All Settings, Escape", nullptr, "skbOtherSet", {escape()}},
        {"All Settings, OK, question answered No",
         nullptr,
         "skbOtherSet",
         {press(QStringLiteral("BitBtnClose"), Hand::Click), press(QStringLiteral("No"), Hand::Click)}},
        {"All Settings, Default Language ticked, OK, question answered Yes",
         nullptr,
         "skbOtherSet",
         {then({press(QStringLiteral("BitBtnLanguage"), Hand::Click), press(QStringLiteral("cbDefault"), Hand::Click),
                press(QStringLiteral("BitBtnClose"), Hand::Click)}),
          press(QStringLiteral("Yes"), Hand::Return)}},
        {"unit window, Escape",
         nullptr,
         "skbOtherSet",
         {then({press(QStringLiteral("BitBtnUnit"), Hand::Click), press(QStringLiteral("BitBtnAdd"), Hand::Click),
                expectKeysBackOn(QStringLiteral("BitBtnAdd")), escape()}),
          escape()}},
        {"unit window, Cancel clicked",
         nullptr,
         "skbOtherSet",
         {then({press(QStringLiteral("BitBtnUnit"), Hand::Click), press(QStringLiteral("BitBtnAdd"), Hand::Click),
                expectKeysBackOn(QStringLiteral("BitBtnAdd")), press(QStringLiteral("BitBtnClose"), Hand::Click)}),
          press(QStringLiteral("BitBtnCancel"), Hand::Click), press(QStringLiteral("No"), Hand::Return)}},
    };
    for (const auto& c : cases) {
        series::TSeriesFormEngine* form = nullptr;
        run(
            c.where,
            [&] {
                if (c.form) {
                    form = openForm(c.form);
                    ASSERT_TRUE(form);
                    calculate(form);
                }
                ASSERT_TRUE(User::tabTo(mainControl(QLatin1String(c.control))));
            },
            [&] { User::press(Qt::Key_Space); }, c.answers, QLatin1String(c.expected ? c.expected : c.control));
        if (HasFatalFailure())
            return;
        if (auto* shown = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
            shown && shown->isVisible())
            User::click(shown->find<QAbstractButton>(QStringLiteral("SkbReturn")));
    }
}

// The agreement, before the main window: its printout's preview gives the keys back to its button.
TEST_F(KeyboardAfterWindows, TheAgreementGetsTheKeysBackFromTheWindowOverIt) {
    window->hide();
    QImage picture(500, 900, QImage::Format_RGB32);   // the agreement's text
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QDir(AppPath).filePath(QStringLiteral("Language/English.bmp")), "BMP"));
    DropAgreementPictureAhead();   // a read started before the picture was there
    DisplayAgree = true;
    ModalAnswers modal({then({press(QStringLiteral("skbPrint"), Hand::Space), expectKeysBackOn(QStringLiteral("skbPrint")),
                              press(QStringLiteral("skbAgree"), Hand::Space)}),
                        escape(), typeAndReturn({})});   // "Show again", the box's default
    EXPECT_TRUE(RunAgreement());
    EXPECT_TRUE(modal.allUsed());
}

// On a screen smaller than the form, the focused control is in view whatever moved the focus there:
// Tab wrapping round from Return past the title bar (every form), and assistive technology's focus
// action.
TEST_F(KeyboardAfterWindows, TheFocusedControlIsAlwaysInView) {
    window->resize(800, 600);
    QTest::qWait(20);
    forEachForm([&](const SeriesLauncher& l, series::TSeriesFormEngine* form) {
        SCOPED_TRACE(l.code);
        auto* back = form->find<QAbstractButton>(QStringLiteral("SkbReturn"));
        ASSERT_TRUE(User::tabTo(back));
        EXPECT_TRUE(inView(back)) << "Return";
        // Round the window, past the title bar's buttons, back into the form and on to Return.
        for (int i = 0; i < 200; ++i) {
            User::press(Qt::Key_Tab);
            const bool shown = inView(QApplication::focusWidget());
            EXPECT_TRUE(shown) << "Tab " << i + 1 << " from Return: " << describe(QApplication::focusWidget()).toStdString();
            if (!shown || QApplication::focusWidget() == back)
                break;
        }
    });
    for (const char* code : {"LW4R", "LW6E", "KTD"}) {
        SCOPED_TRACE(code);
        series::TSeriesFormEngine* form = openForm(code);
        ASSERT_TRUE(form);
        auto* back = form->find<QAbstractButton>(QStringLiteral("SkbReturn"));
        // Far down and back up by assistive technology's focus action.
        for (const char* name : {"SkbReturn", "CBLoad", "sbcacle"}) {
            QWidget* target = mainControl(QLatin1String(name));
            if (!target)
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(target);
            ASSERT_TRUE(a && a->actionInterface()) << name;
            a->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), target) << name;
            EXPECT_TRUE(inView(target)) << name << " by the focus action";
        }
        User::click(back);
    }
}

} // namespace
