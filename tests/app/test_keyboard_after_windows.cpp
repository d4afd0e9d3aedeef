// The keyboard in and after every window the program opens, with no window manager to hand the
// activation on: every window it opens modally (boxes, the load-mass window, the print form and print
// set-up, the export form, history save and open with their file dialogs, All Settings with its boxes
// and the unit window, the explanation box, the agreement), closed by each way it offers. The control
// that had the focus has it again, Tab moves on from it, and leaving a field still runs its check. In a
// window: it opens on its first control, Tab and Shift+Tab go round the same controls, and Return
// presses only what was chosen. Keys go where the keyboard sends them: to the window that has the
// activation, or nowhere; a case whose keys are lost fails within a bounded time. And a screen reader
// reads every focus stop of every case in every window: the fixture checks each focus change.
#include "series/AllFormsFixture.h"

#include "core/CommonUnit.h"
#include "core/history/History.h"
#include "core/print/FrmPrint.h"
#include "series/engine/SeriesServices.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "settings/FrmAgreement.h"
#include "settings/SettingsFlow.h"
#include "core/widgets/RichEditNew.h"
#include "support/PointerClicks.h"
#include "support/ScreenReaderWindow.h"
#include "support/WindowKeys.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using testsupport::Describe;
QString describe(const QWidget* w) { return Describe(w); }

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
    static bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return testsupport::PressKey(key, modifiers); }
    static void type(const QString& text) {
        for (const QChar c : text) {
            QWindow* to = testsupport::KeyboardWindow();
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

// Whether the whole control shows in the viewport of every scroll area it sits in; a control larger
// than the viewport (a stretched notes box on a small screen) fills it.
bool inView(QWidget* w) {
    if (!w || !w->isVisible())
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            const QRect shown = area->viewport()->rect();
            const QRect control(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            const QRect seen = shown & control;
            if (seen.width() != qMin(control.width(), shown.width()) || seen.height() != qMin(control.height(), shown.height()))
                return false;
        }
    return true;
}

// The keys are back on the control: the window has the keyboard and the control its focus, and a Tab
// moves on from it (to a control the user can see).
void expectKeysBackOn(QWidget* expected, const std::string& where) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(expected) << where;
    // A window manager hands the activation back in its own time (a second at most under load); the
    // user is slower than that.
    (void)QTest::qWaitFor([expected] { return User::keyboard() == expected->window()->windowHandle(); }, 1000);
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

// The answer for a window, given only once the window that came up is the one named: a screen reader
// says its name, the window manager lists it by it.
struct Reply {
    QString window;
    Answer answer;
};
Reply in(const char* window, Answer answer) { return {QString::fromUtf8(window), std::move(answer)}; }
// All Settings names itself after the page it shows; it opens on the value lists.
constexpr const char* kSettings = "All settings-Value lists";

// Answers each modal window as it comes up, in order. Whatever is left up when the answers run out
// (or does not close) fails the case and is closed, so a lost keyboard cannot hang the run.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<Reply> answers) : m_answers(answers.begin(), answers.end()) {
        m_clock.start();
        ++s_running;
        watch();
    }
    ~ModalAnswers() {
        m_done = true;
        --s_running;
    }
    // Whether answers are running: a modal window up without them is one nobody answers.
    static bool running() { return s_running > 0; }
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
            // Keys that reach no window leave windows up that nobody answers, and the program may open
            // one after another: past the limit every window closes as it comes, and the case fails.
            if (m_clock.elapsed() > kLimitMs) {
                if (!std::exchange(m_overdue, true))
                    ADD_FAILURE() << "windows still up after " << kLimitMs / 1000 << " s: the keys went nowhere";
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                if (top && top->isVisible())
                    closeStuck(top);
                return;
            }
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
            const Reply reply = m_answers.front();
            m_answers.pop_front();
            if (testsupport::WindowName(top) != reply.window) {
                ADD_FAILURE() << "the window " << testsupport::WindowName(top).toStdString() << " (" << describe(top).toStdString()
                              << ") came up where " << reply.window.toStdString() << " was expected";
                closeStuck(top);
                return;
            }
            reply.answer(top);
        });
    }
    static void closeStuck(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    static constexpr qint64 kLimitMs = 60'000;
    static inline int s_running = 0;

    std::deque<Reply> m_answers;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    QElapsedTimer m_clock;
    bool m_overdue = false;
    QList<QPointer<QWidget>> m_answered;
    int m_waited = 0;
    bool m_done = false;
};

// ---- Keys inside a window: where it opens, Tab and Shift+Tab, Return.

// The text of an editable field of one line; nothing for any other control.
std::optional<QString> oneLineText(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w); line && !line->isReadOnly())
        return line->text();
    if (const auto* rich = qobject_cast<const TRichEdit*>(w); rich && !rich->isReadOnly())
        return rich->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w); spin && !spin->isReadOnly())
        return spin->text();
    return std::nullopt;
}

// Counts the presses of every button of a window.
class ButtonPresses {
public:
    explicit ButtonPresses(QWidget* window) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, &m_context, [this, b] { m_pressed.append(describe(b)); });
    }
    QStringList pressed() const { return m_pressed; }

private:
    QObject m_context;
    QStringList m_pressed;
};

// What a window's keys must do, checked as it comes up: it opens on `first`, Tab and Shift+Tab go
// round the same controls, and Return presses only what was chosen: the focused button that takes
// Return, or the window's own default button (`defaultButton`; without one, Return in a field
// presses nothing and leaves its text).
struct WindowKeys {
    const char* first;
    const char* defaultButton = nullptr;
};
Answer expectWindowKeys(WindowKeys keys) {
    return [keys](QWidget* window) {
        const std::string where = describe(window).toStdString();
        const std::vector<QWidget*> stops = testsupport::ExpectWindowOpened(
            window, control(window, QLatin1String(keys.first)),
            keys.defaultButton ? control(window, QLatin1String(keys.defaultButton)) : nullptr);
        if (keys.defaultButton)
            return;   // Return in a field presses it: each case does that last
        for (QWidget* field : stops) {
            if (!oneLineText(field) || !field->isEnabled())
                continue;
            SCOPED_TRACE(where + ", Return in " + describe(field).toStdString());
            if (!User::tabTo(field))
                return;
            if (qobject_cast<QLineEdit*>(field))
                User::type(QStringLiteral("T"));
            const std::optional<QString> before = oneLineText(field);
            ButtonPresses presses(window);
            User::press(Qt::Key_Return);
            User::press(Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(window->isVisible()) << "the window closed";
            EXPECT_TRUE(presses.pressed().isEmpty()) << "pressed " << presses.pressed().join(u", ").toStdString();
            EXPECT_EQ(oneLineText(field), before);
            EXPECT_EQ(QApplication::activeModalWidget(), window) << "a window opened";
        }
    };
}
// Return on a control, reached by Tab or by a click: the button named is pressed, and nothing else.
Answer returnOn(const QString& name, const QString& pressedButton, Hand reach = Hand::Return) {
    return [name, pressedButton, reach](QWidget* window) {
        QWidget* target = control(window, name);
        ASSERT_TRUE(target) << name.toStdString();
        QWidget* expected = control(window, pressedButton);
        ASSERT_TRUE(expected) << pressedButton.toStdString();
        if (reach == Hand::Click)
            User::click(target);
        else if (!User::tabTo(target))
            return;
        // Counted once Return is done, also when the press ran a window of its own.
        ButtonPresses presses(window);
        User::press(Qt::Key_Return);
        EXPECT_EQ(presses.pressed(), QStringList{describe(expected)}) << "Return on " << name.toStdString();
    };
}

// A screen reader names the control of the window as the user sees it named.
Answer expectNamed(const QString& name, const QString& accessibleName) {
    return [name, accessibleName](QWidget* window) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control(window, name));
        EXPECT_EQ(a ? a->text(QAccessible::Name) : QString(), accessibleName) << name.toStdString();
    };
}

// A print preview: its page view has the focus, a screen reader hears what it shows, and one Tab
// leaves it.
Answer expectPagesNamed(const QString& name) {
    return [name](QWidget* window) {
        QWidget* pages = QApplication::focusWidget();
        ASSERT_TRUE(pages && pages->window() == window) << "the preview opened on " << describe(pages).toStdString();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pages);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), name);
        // One Tab leaves the page view for the preview's tool bar, and Shift+Tab comes back to it.
        User::press(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        EXPECT_TRUE(next && !pages->isAncestorOf(next) && next != pages) << "Tab from the pages went to " << describe(next).toStdString();
        User::press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), pages) << "Shift+Tab went to " << describe(QApplication::focusWidget()).toStdString();
    };
}

// A case whose keys are lost can leave the program opening window after window; the whole test then
// ends within a bounded time, as a failure, instead of hanging the run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_stopped.wait_for(lock, limit, [this] { return m_stop; })) {
                  std::fprintf(stderr, "FAILED: %s did not finish within %lld s: its keys went nowhere\n",
                               ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                               static_cast<long long>(limit.count()));
                  std::_Exit(3);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

// A modal window that comes up where no case expects one (a range box after a value typed) fails the
// test and is closed after a few seconds, so the run goes on.
class StrayWindows : public QObject {
public:
    StrayWindows() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || ModalAnswers::running()) {
                m_ticks = 0;
                return;
            }
            if (++m_ticks < 25)
                return;
            const auto* box = qobject_cast<QMessageBox*>(top);
            ADD_FAILURE() << "nothing answers " << describe(top).toStdString() << (box ? ": " + box->text().toStdString() : "");
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else
                top->close();
        });
        timer->start(200);
    }

private:
    int m_ticks = 0;
};

class KeyboardAfterWindows : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        watchdog = std::make_unique<Watchdog>(std::chrono::minutes(10));
        strays = std::make_unique<StrayWindows>();
        screenReader = std::make_unique<testsupport::FocusReadByScreenReader>();
        InstallSeriesServices();
        AllFormsFixture::SetUp();
        RegisterKTEVariantForms();   // every form a series button opens
        {
            // KTE's candidate box is for the developer's catalogue work.
            QFile ini(dir.filePath(QStringLiteral("AppSet.ini")));
            ASSERT_TRUE(ini.open(QIODevice::Append));
            ini.write("DeBug=0\n");
        }
        HistoryDir = dir.path();
        InstallSettings();
        window = std::make_unique<TFrmMainShell>();
        InstallHistory();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The window asks for the keyboard itself when it first shows, as it must with no window
        // manager to give it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return User::keyboard() == window->windowHandle(); }, 5000))
            << "the main window never had the keyboard";
        platform::setDialogService(nullptr);   // the program's own boxes and dialogs
    }
    void TearDown() override {
        UninstallHistory();
        seriestest::RemoveSeriesHooks();
        TFrmMainShell::SettingsHandler = nullptr;
        delete FrmPrint;
        AllFormsFixture::TearDown();
        watchdog.reset();
        // Every focus stop the case met, in every window it opened, is one a screen reader reads.
        EXPECT_TRUE(screenReader->drops().isEmpty()) << "a screen reader drops the focus: "
                                                     << screenReader->drops().join(u"\n").toStdString();
    }

    std::unique_ptr<Watchdog> watchdog;
    std::unique_ptr<StrayWindows> strays;
    std::unique_ptr<testsupport::FocusReadByScreenReader> screenReader;

    QWidget* mainControl(const QString& name) const { return control(window.get(), name); }

    // Runs a case: the focus put where the user works, the window opened as the user opens it and
    // answered; then the keys must be back on the control named.
    void run(const std::string& where, const std::function<void()>& start, const std::function<void()>& open,
             std::vector<Reply> answers, const QString& expected) {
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
        // A popup left over the window (a file name's completion list) would keep the keys from it.
        EXPECT_FALSE(QApplication::activePopupWidget())
            << where << ": " << describe(QApplication::activePopupWidget()).toStdString() << " left open";
        expectKeysBackOn(mainControl(expected), where);
    }

    // Leaving the field runs its check: an out-of-range value and Tab bring the range box.
    void expectLeavingCheck(const QString& field, const std::string& where) {
        SCOPED_TRACE(where + ": leaving check");
        QWidget* line = mainControl(field);
        ASSERT_TRUE(line && QApplication::focusWidget() == line);
        QString boxText;
        ModalAnswers modal({in("Message", [&](QWidget* box) {
            if (auto* b = qobject_cast<QMessageBox*>(box))
                boxText = b->text();
            User::press(Qt::Key_Return);
        })});
        User::press(Qt::Key_A, Qt::ControlModifier);
        User::type(QStringLiteral("99999999"));
        User::press(Qt::Key_Tab);
        QTest::qWait(30);
        (void)QTest::qWaitFor([] { return User::keyboard() != nullptr; }, 1000);   // checked below
        EXPECT_TRUE(boxText.contains(u"range")) << "no range box on leaving: '" << boxText.toStdString() << "'";
        // The box keeps the focus in the field, with the keyboard.
        EXPECT_EQ(User::keyboard(), window->windowHandle());
        EXPECT_EQ(QApplication::focusWidget(), line);
        User::press(Qt::Key_A, Qt::ControlModifier);
        User::type(QStringLiteral("1"));
    }

    // The user, in a calculated form (or on the main page when `form` is nullptr), tabs to a control,
    // presses it with Space and answers what comes up; the keys must come back to the control (or to
    // `expected`). The form is left by its Return button afterwards.
    void pressAndAnswer(const char* where, const char* form, const char* control, const std::vector<Reply>& answers,
                        const char* expected = nullptr) {
        run(
            where,
            [&] {
                if (form) {
                    series::TSeriesFormEngine* shown = openForm(form);
                    ASSERT_TRUE(shown);
                    calculate(shown);
                }
                ASSERT_TRUE(User::tabTo(mainControl(QLatin1String(control))));
            },
            [&] { User::press(Qt::Key_Space); }, answers, QLatin1String(expected ? expected : control));
        if (auto* shown = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
            shown && shown->isVisible())
            User::click(shown->find<QAbstractButton>(QStringLiteral("SkbReturn")));
    }

    // The button that leaves the page of the form the user is on.
    static QAbstractButton* leaveButton(TSeriesForm* form) {
        for (const char* name : {"SkbReturn", "btnCancel"})
            if (auto* b = form->find<QAbstractButton>(QLatin1String(name)); b && b->isVisible())
                return b;
        return nullptr;
    }
    // Opens the form of a series button as a keyboard user does: Tab to the button, Space.
    void openByKeys(const char* code) {
        ASSERT_TRUE(User::tabTo(window->SeriesButton(QLatin1String(code))));
        User::press(Qt::Key_Space);
        ASSERT_TRUE(window->CurrentSeriesForm && window->CurrentSeriesForm->isVisible()) << code;
    }
    // Opens the form of every series button as a keyboard user does (Tab to it, Space), runs body(launcher, form) on it and
    // leaves by the Return (or Cancel) button of the page then shown.
    template <class Body>
    void forEveryButtonForm(Body body) {
        for (const SeriesLauncher& l : SeriesLaunchers()) {
            ASSERT_TRUE(SeriesFormAvailable(l)) << l.code << " opens no form";
            ASSERT_NO_FATAL_FAILURE(openByKeys(l.code));
            TSeriesForm* form = window->CurrentSeriesForm.data();
            body(l, form);
            if (::testing::Test::HasFatalFailure())
                return;
            if (TSeriesForm* current = window->CurrentSeriesForm.data(); current && current->isVisible()) {
                QAbstractButton* back = leaveButton(current);
                ASSERT_TRUE(back) << l.code << ": no Return button";
                User::click(back);
            }
        }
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
            run(where, [&] { focusField(QStringLiteral("CBLoad")); }, [&] { User::click(gravity); }, {in("Composite load", w.answer)},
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
        std::vector<Reply> answers;
        const char* expected = nullptr;   // where the keys go instead, when not to `control`
    } cases[] = {
        // Message boxes.
        {"exit question, No by Escape", nullptr, "sbExit", {in("Message", escape())}},
        {"exit question, No clicked", nullptr, "sbExit", {in("Message", press(QStringLiteral("No"), Hand::Click))}},
        {"exit question, Return on No", nullptr, "sbExit", {in("Message", press(QStringLiteral("No"), Hand::Return))}},
        // The print form, and print set-up over it.
        {"print form, Close clicked", "KTD", "skbPrint", {in("Print", press(QStringLiteral("btnclose"), Hand::Click))}},
        {"print form, Escape", "KTD", "skbPrint", {in("Print", escape())}},
        {"print form, Return on Close", "KTD", "skbPrint", {in("Print", press(QStringLiteral("btnclose"), Hand::Return))}},
        {"print set-up, Escape",
         "KTD",
         "skbPrint",
         {in("Print", then({press(QStringLiteral("btnprintSet"), Hand::Return), expectKeysBackOn(QStringLiteral("btnprintSet")),
                            press(QStringLiteral("btnclose"), Hand::Space)})),
          in("Print", escape())}},
        {"print set-up's own file dialog, Escape",
         "KTD",
         "skbPrint",
         {in("Print", then({press(QStringLiteral("btnprintSet"), Hand::Return), expectKeysBackOn(QStringLiteral("btnprintSet")),
                            press(QStringLiteral("btnclose"), Hand::Space)})),
          in("Print", then({choosePrintToFile(), press(QStringLiteral("fileBrowser"), Hand::Space),
                            expectKeysBackOn(QStringLiteral("fileBrowser")), escape()})),
          in("Print To File ...", escape())}},
        // History save: the save dialog, then the box that says it is saved.
        {"history save, box answered by Return", "KTD", "skbSave", {in("Save As", typeAndReturn(saved)), in("Information", escape())}},
        {"history save, box's OK clicked",
         "KTD",
         "skbSave",
         {in("Save As", typeAndReturn(saved + u'2')), in("Information", press(QStringLiteral("OK"), Hand::Click))}},
        {"history save, cancelled", "KTD", "skbSave", {in("Save As", escape())}},
        // History open: the open dialog.
        {"history open, cancelled", nullptr, "SkbHistory", {in("Open", escape())}},
        // All Settings, its question and the unit window over it, reached by the pointer here (the Tab
        // rounds through it are checked below).
        {"All Settings, Escape", nullptr, "skbOtherSet", {in(kSettings, escape())}},
        {"All Settings, OK, question answered No",
         nullptr,
         "skbOtherSet",
         {in(kSettings, press(QStringLiteral("BitBtnClose"), Hand::Click)), in("Message", press(QStringLiteral("No"), Hand::Click))}},
        {"All Settings, Default Language ticked, OK, question answered Yes",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({press(QStringLiteral("BitBtnLanguage"), Hand::Click), press(QStringLiteral("cbDefault"), Hand::Click),
                              press(QStringLiteral("BitBtnClose"), Hand::Click)})),
          in("Message", press(QStringLiteral("Yes"), Hand::Return))}},
        {"unit window, Escape",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({press(QStringLiteral("BitBtnUnit"), Hand::Click), press(QStringLiteral("BitBtnAdd"), Hand::Click),
                              expectKeysBackOn(QStringLiteral("BitBtnAdd")), escape()})),
          in("Unit scheme", escape())}},
        {"unit window, Cancel clicked",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({press(QStringLiteral("BitBtnUnit"), Hand::Click), press(QStringLiteral("BitBtnAdd"), Hand::Click),
                              expectKeysBackOn(QStringLiteral("BitBtnAdd")), press(QStringLiteral("BitBtnClose"), Hand::Click)})),
          in("Unit scheme", press(QStringLiteral("BitBtnCancel"), Hand::Click)), in("Message", press(QStringLiteral("No"), Hand::Return))}},
    };
    for (const auto& c : cases) {
        pressAndAnswer(c.where, c.form, c.control, c.answers, c.expected);
        if (HasFatalFailure())
            return;
    }
    // A history file opened: the form comes back on the control the user was in before the Return
    // button that left it, not on that button (one key from leaving again) nor on its first control.
    run(
        "history open, a file opened",
        [&] {
            series::TSeriesFormEngine* form = openForm("KTD");
            ASSERT_TRUE(form);
            focusField(QStringLiteral("CBLoad"));
            User::click(form->find<QAbstractButton>(QStringLiteral("SkbReturn")));   // it takes the focus
            ASSERT_TRUE(User::tabTo(mainControl(QStringLiteral("SkbHistory"))));
        },
        [&] { User::press(Qt::Key_Space); }, {in("Open", typeAndReturn(saved + QStringLiteral(".KTD")))}, QStringLiteral("CBLoad"));
}

// The agreement, before the main window: its printout's preview gives the keys back to its button.
TEST_F(KeyboardAfterWindows, TheAgreementGetsTheKeysBackFromTheWindowOverIt) {
    window->hide();
    QImage picture(500, 900, QImage::Format_RGB32);   // the agreement's text
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QDir(AppPath).filePath(QStringLiteral("Language/English.bmp")), "BMP"));
    DropAgreementPictureAhead();   // a read started before the picture was there
    DisplayAgree = true;
    ModalAnswers modal({in("User agreement", then({expectWindowKeys({"ScrollBox1"}),
                                                   expectNamed(QStringLiteral("ScrollBox1"), QStringLiteral("User agreement")), press(QStringLiteral("skbPrint"), Hand::Space),
                                                   expectKeysBackOn(QStringLiteral("skbPrint")), press(QStringLiteral("skbAgree"), Hand::Space)})),
                        in("User agreement", then({expectPagesNamed(QStringLiteral("User agreement")), escape()})),
                        in("Confirm", typeAndReturn({}))});   // "Show again", the box's default
    EXPECT_TRUE(RunAgreement());
    EXPECT_TRUE(modal.allUsed());
    // Then the main window, shown for the first time, takes the keyboard.
    window = std::make_unique<TFrmMainShell>();
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return User::keyboard() == window->windowHandle(); }, 5000))
        << "no window has the keyboard after the agreement";
}

// On a screen smaller than the form, the focused control is in view whatever moved the focus there:
// Tab wrapping round from Return past the title bar (every form), and assistive technology's focus
// action.
TEST_F(KeyboardAfterWindows, TheFocusedControlIsAlwaysInView) {
    window->resize(800, 600);
    QTest::qWait(20);
    forEveryButtonForm([&](const SeriesLauncher& l, TSeriesForm* form) {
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

// Every modal window, opened as the user opens it: where it opens, Tab both ways, Return.
TEST_F(KeyboardAfterWindows, EveryModalWindowOpensOnItsFirstControlAndReturnPressesOnlyWhatWasChosen) {
    const struct {
        const char* where;
        const char* form;      // the series form the user works in; nullptr: the main page
        const char* control;   // pressed with Space to open the window
        std::vector<Reply> answers;
    } cases[] = {
        {"print form, export form over it",
         "KTD",
         "skbPrint",
         {in("Print", then({expectWindowKeys({"EdtCaption"}), returnOn(QStringLiteral("btnexprot"), QStringLiteral("btnexprot")),
                            returnOn(QStringLiteral("tbnSave"), QStringLiteral("tbnSave")),
                            returnOn(QStringLiteral("btnclose"), QStringLiteral("btnclose"))})),
          in("Export as HTML", then({expectWindowKeys({"ediPath", "btnOk"}), returnOn(QStringLiteral("btnCancel"), QStringLiteral("btnCancel"))})),
          in("KTD Series", then({expectPagesNamed(QStringLiteral("KTD Series")), escape()}))}},
        {"All Settings, Return on a page button",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({expectWindowKeys({"BitBtnGenaral", "BitBtnClose"}),
                              returnOn(QStringLiteral("BitBtnAbout"), QStringLiteral("BitBtnClose"), Hand::Click)})),
          in("Message", press(QStringLiteral("No"), Hand::Return))}},
        {"All Settings, Return in the language list",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({press(QStringLiteral("BitBtnLanguage"), Hand::Click),
                              returnOn(QStringLiteral("lvLanguage"), QStringLiteral("BitBtnClose"))})),
          in("Message", press(QStringLiteral("No"), Hand::Return))}},
        {"unit window",
         nullptr,
         "skbOtherSet",
         {in(kSettings, then({press(QStringLiteral("BitBtnUnit"), Hand::Click), press(QStringLiteral("BitBtnAdd"), Hand::Click), escape()})),
          in("Unit scheme", then({expectWindowKeys({"EdiSchemeName", "BitBtnOK"}),
                                  returnOn(QStringLiteral("BitBtnCancel"), QStringLiteral("BitBtnCancel"))}))}},
    };
    for (const auto& c : cases) {
        pressAndAnswer(c.where, c.form, c.control, c.answers);
        if (HasFatalFailure())
            return;
    }
    // The load-mass window of each form that has one, and the explanation box of a result row.
    for (const char* code : {"KTD", "LW4R", "RV4K", "BHE"}) {
        series::TSeriesFormEngine* form = openForm(code);
        ASSERT_TRUE(form);
        auto* gravity = form->find<QAbstractButton>(QStringLiteral("SBGravity"));
        ASSERT_TRUE(gravity && gravity->isVisible()) << code;
        run(std::string(code) + ", load-mass window", [&] { focusField(QStringLiteral("CBLoad")); }, [&] { User::click(gravity); },
            {in("Composite load", then({expectWindowKeys({"SptLoadNum"}), returnOn(QStringLiteral("BtnCancel"), QStringLiteral("BtnCancel"))}))},
            QStringLiteral("CBLoad"));
        User::click(form->find<QAbstractButton>(QStringLiteral("SkbReturn")));
    }
    // KTB upright at 0.2 MPa cannot lift 5 kg: the row out of range explains itself.
    series::TSeriesFormEngine* form = openForm("KTB");
    ASSERT_TRUE(form);
    User::click(mainControl(QStringLiteral("RBMS1")));
    for (const auto& [field, value] : {std::pair{"CBP", "0.2"}, std::pair{"CBM", "5"}}) {
        focusField(QLatin1String(field));
        User::press(Qt::Key_A, Qt::ControlModifier);
        User::type(QLatin1String(value));
    }
    calculate(form);
    auto* explain = form->find<QAbstractButton>(QStringLiteral("Btexplain3"));
    ASSERT_TRUE(explain && explain->isEnabled()) << "no result row to explain";
    run("explanation box", [&] { ASSERT_TRUE(User::tabTo(explain)); }, [&] { User::press(Qt::Key_Space); },
        {in("Explanation", then({expectWindowKeys({"BtnOk", "BtnOk"}), returnOn(QStringLiteral("BtnOk"), QStringLiteral("BtnOk"))}))},
        explain->objectName());
}

// Every form a series button opens, in the main window: it opens on a control of its own, Tab goes
// round controls the user can see and comes back, and Shift+Tab goes back round the same controls.
// KTE-Z's result page too.
TEST_F(KeyboardAfterWindows, EveryFormTabsRoundTheSameControlsBothWays) {
    int forms = 0;
    forEveryButtonForm([&](const SeriesLauncher& l, TSeriesForm* form) {
        SCOPED_TRACE(l.code);
        ++forms;
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(first && form->isAncestorOf(first)) << "the form opened on " << describe(first).toStdString();
        testsupport::ExpectRoundsMirror(l.code);
        if (QLatin1String(l.code) != QLatin1String("KTE2"))
            return;
        User::click(form->find<QAbstractButton>(QStringLiteral("sbcacle")));
        auto* resultBack = form->find<QAbstractButton>(QStringLiteral("btnReturn2"));
        ASSERT_TRUE(resultBack && resultBack->isVisible()) << "no result page";
        testsupport::ExpectRoundsMirror(std::string(l.code) + " results");
    });
    EXPECT_EQ(forms, int(SeriesLaunchers().size()));
}

// Leaving a form by its Return button gives the keys back to the series button that opened it.
TEST_F(KeyboardAfterWindows, AFormLeftByItsReturnButtonGivesTheKeysBackToItsSeriesButton) {
    for (const auto& [code, key] : {std::pair{"KTD", Qt::Key_Space}, std::pair{"RV4K", Qt::Key_Return}}) {
        SCOPED_TRACE(code);
        QWidget* button = window->SeriesButton(QLatin1String(code));
        ASSERT_TRUE(User::tabTo(button));
        User::press(Qt::Key_Space);
        auto* form = dynamic_cast<series::TSeriesFormEngine*>(window->CurrentSeriesForm.data());
        ASSERT_TRUE(form && form->isVisible());
        ASSERT_TRUE(User::tabTo(form->find<QAbstractButton>(QStringLiteral("SkbReturn"))));
        User::press(key);
        EXPECT_FALSE(form->isVisible());
        expectKeysBackOn(button, std::string(code) + " left by Return");
    }
}

// A form shown again by its series button opens on the control the user was last in before the
// buttons that left it, else on its first control: never on the Return button, one key from leaving.
TEST_F(KeyboardAfterWindows, AFormShownAgainOpensOnTheControlTheUserWasIn) {
    for (const char* code : {"KTD", "RV4K", "KTE2"}) {
        SCOPED_TRACE(code);
        ASSERT_NO_FATAL_FAILURE(openByKeys(code));
        TSeriesForm* form = window->CurrentSeriesForm.data();
        QWidget* first = QApplication::focusWidget();
        auto* back = form->find<QAbstractButton>(QStringLiteral("SkbReturn"));
        // Left at once by a click on Return: back on the first control.
        User::click(back);
        ASSERT_NO_FATAL_FAILURE(openByKeys(code));
        EXPECT_EQ(QApplication::focusWidget(), first) << describe(QApplication::focusWidget()).toStdString();
        // From Load mass by Tab to Return, past the last fields and Calculate, and Return pressed.
        User::click(form->find<QWidget>(QStringLiteral("CBLoad")));
        QWidget* lastField = nullptr;
        while (QApplication::focusWidget() != back) {
            if (!qobject_cast<QAbstractButton*>(QApplication::focusWidget()) ||
                qobject_cast<QAbstractButton*>(QApplication::focusWidget())->isCheckable())
                lastField = QApplication::focusWidget();
            ASSERT_TRUE(User::press(Qt::Key_Tab));
            ASSERT_TRUE(form->isAncestorOf(QApplication::focusWidget())) << "Tab left the form before Return";
        }
        User::press(Qt::Key_Return);
        ASSERT_FALSE(form->isVisible());
        ASSERT_NO_FATAL_FAILURE(openByKeys(code));
        EXPECT_EQ(QApplication::focusWidget(), lastField) << "opened on " << describe(QApplication::focusWidget()).toStdString()
                                                          << ", not on " << describe(lastField).toStdString();
        User::click(back);
    }
}

// A form left by a click on Return straight after the user set a choice (a mounting's radio button
// that is not the form's first control, by the pointer or by the arrow keys and Space) opens on that
// choice when its series button shows it again, not on the field the user was in before it.
TEST_F(KeyboardAfterWindows, AFormShownAgainOpensOnTheChoiceTheUserSet) {
    struct Case {
        const char* code;
        const char* choice;
        Hand hand;
    };
    // The cases by Space come first on their form, whose mountings then start from the first.
    for (const Case& c : {Case{"KTD", "RBTianjing", Hand::Space}, Case{"KTD", "RBBi", Hand::Click},
                          Case{"NQE", "RBMS3", Hand::Click}, Case{"KTE", "RBTianjing", Hand::Space},
                          Case{"KTE", "RBChuizhi", Hand::Click}}) {
        SCOPED_TRACE(std::string(c.code) + " " + c.choice + (c.hand == Hand::Click ? " clicked" : " by Space"));
        ASSERT_NO_FATAL_FAILURE(openByKeys(c.code));
        TSeriesForm* form = window->CurrentSeriesForm.data();
        auto* choice = form->find<QAbstractButton>(QLatin1String(c.choice));
        ASSERT_TRUE(choice && choice->isVisible() && !choice->isChecked());
        ASSERT_NE(choice, FirstTabStop(form)) << "the choice is the form's first control";
        // The user works in a field first: Tab on past the choices.
        for (int i = 0; i < 20 && qobject_cast<QAbstractButton*>(QApplication::focusWidget()); ++i)
            ASSERT_TRUE(User::press(Qt::Key_Tab));
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field && form->isAncestorOf(field) && !qobject_cast<QAbstractButton*>(field)) << describe(field).toStdString();
        if (c.hand == Hand::Click) {
            User::click(choice);
        } else {
            // Shift+Tab comes back on the choice set in the group (Tab reaches only that one), the arrow
            // keys go round the group, then Space.
            for (int i = 0; i < 20 && QApplication::focusWidget()->parentWidget() != choice->parentWidget(); ++i)
                ASSERT_TRUE(User::press(Qt::Key_Backtab, Qt::ShiftModifier));
            for (int i = 0; i < 8 && QApplication::focusWidget() != choice; ++i)
                ASSERT_TRUE(User::press(Qt::Key_Right));
            ASSERT_EQ(QApplication::focusWidget(), choice) << describe(QApplication::focusWidget()).toStdString();
            User::press(Qt::Key_Space);
        }
        ASSERT_TRUE(choice->isChecked());
        ASSERT_EQ(QApplication::focusWidget(), choice) << describe(QApplication::focusWidget()).toStdString();
        User::click(form->find<QAbstractButton>(QStringLiteral("SkbReturn")));
        ASSERT_FALSE(form->isVisible());
        ASSERT_NO_FATAL_FAILURE(openByKeys(c.code));
        ASSERT_EQ(window->CurrentSeriesForm.data(), form);
        // Where a screen reader says the focus is.
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(choice);
        EXPECT_TRUE(said && said->state().focused)
            << "opened on " << describe(QApplication::focusWidget()).toStdString() << ", not on " << c.choice;
        User::click(form->find<QAbstractButton>(QStringLiteral("SkbReturn")));
    }
}

// A click on a control the edge of a scrolled form's view cuts takes it: the view does not move the
// control from under the pointer while the button is down (it would bring it in whole, with room).
TEST_F(KeyboardAfterWindows, AClickOnAControlAtTheEdgeOfAScrolledFormTakesIt) {
    window->resize(800, 400);   // as small as the window goes
    QTest::qWait(20);
    bool tried = false;
    forEveryButtonForm([&](const SeriesLauncher& l, TSeriesForm* form) {
        if (tried)
            return;
        QTest::qWait(10);
        // An unticked choice the user can click, scrolled so that the view's upper or lower edge cuts 5
        // pixels off it.
        QAbstractButton* target = nullptr;
        QScrollArea* area = nullptr;
        int value = 0;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (target || !b->isCheckable() || b->isChecked() || !b->isVisible() || !b->isEnabled() ||
                !(b->focusPolicy() & Qt::ClickFocus))
                continue;
            for (QWidget* p = b->parentWidget(); p && !target; p = p->parentWidget())
                if (auto* a = qobject_cast<QScrollArea*>(p); a && a->verticalScrollBar()->maximum() > 0) {
                    const int top = b->mapTo(a->widget(), QPoint()).y();
                    for (const int v : {top + 5, top + b->height() - 5 - a->viewport()->height()})
                        if (!target && v > 0 && v <= a->verticalScrollBar()->maximum()) {
                            target = b;
                            area = a;
                            value = v;
                        }
                }
        }
        if (!target)
            return;
        tried = true;
        SCOPED_TRACE(l.code);
        area->verticalScrollBar()->setValue(value);
        QCoreApplication::processEvents();
        const QRect shown = QRect(target->mapTo(area->viewport(), QPoint()), target->size()) & area->viewport()->rect();
        ASSERT_EQ(shown.height(), target->height() - 5);
        // The pointer on the middle of what shows of it.
        QWidget* top = window.get();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, area->viewport()->mapTo(top, shown.center()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(target->isChecked()) << describe(target).toStdString() << " missed the click";
        EXPECT_EQ(QApplication::focusWidget(), target);
        EXPECT_EQ(area->verticalScrollBar()->value(), value) << "the view moved under the pointer";
    });
    EXPECT_TRUE(tried) << "no form has a choice to click at the edge of its view";
}

} // namespace
