// Keys typed on a real X server right after a field's box is answered by its key, as a fast typist
// types them: the out-of-range pressure refused, Return in the box, then the new value typed 0 to 400 ms
// later by the X server's own keyboard (xdotool), the pointer away from every window of the program.
// Every key lands in the field the box gave the focus back to, in its order; only that field takes the
// focus after the box, once, and no other control takes it on the way (its own check would run).
// Run with no window manager, under one (openbox), and with a client of the accessibility bus
// registered, which has Qt's bridge hand each key to the bus before its receiver gets it
// (KVS_KEYS_SCREEN_READER, as a screen reader has it); offscreen the test skips.
#include "series/AllFormsFixture.h"

#include "platform/DialogService.h"
#include "support/AccessibilityBus.h"
#include "support/XServer.h"

#include <QAccessible>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Who takes the focus from a moment on: the widgets in the order they took it.
class FocusTaken : public QObject {
public:
    explicit FocusTaken(QComboBox* typedInto) : field(typedInto) { qApp->installEventFilter(this); }
    ~FocusTaken() override { qApp->removeEventFilter(this); }
    FocusTaken(const FocusTaken&) = delete;
    FocusTaken& operator=(const FocusTaken&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == field && answering && before.isNull()) {
            // What typing into the field gives from its first key: its text with the keys at the caret,
            // over the selection.
            QLineEdit* line = field->lineEdit();
            before = line->text();
            caret = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            selected = int(line->selectedText().size());
        }
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (qobject_cast<QMessageBox*>(widget->window()))
            return false;   // the box's own, while it is up
        taken << QStringLiteral("%1 %2 in %3").arg(QLatin1String(widget->metaObject()->className()),
                                                   widget->objectName(), widget->window()->objectName());
        return false;
    }
    QString typedInto(const QString& keys) const { return QString(before).replace(caret, selected, keys); }

    QComboBox* field;
    bool answering = false;   // from the box's key on
    QStringList taken;
    QString before;
    int caret = 0;
    int selected = 0;
};

// The focus a screen reader is told, by the path of what has it, from the moment the box goes.
class FocusTold : public QObject {
    Q_OBJECT
public:
    explicit FocusTold(QDBusConnection& bus) {
        bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"),
                    this, SLOT(hear(QDBusMessage)));
    }
    QStringList told;
    bool answering = false;   // from the box's key on

public slots:
    void hear(const QDBusMessage& m) {
        const QList<QVariant> args = m.arguments();
        if (answering && args.value(0).toString() == QLatin1String("focused") && args.value(1).toInt() == 1)
            told << m.path();
    }
};

// The path Qt's bridge gives a widget on the accessibility bus.
QString PathOnTheBus(QWidget* w) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
}

// A client of the accessibility bus that registers for what a screen reader hears: Qt's bridge then
// hands every key to the bus first and gives it to its receiver once the bus answered.
std::unique_ptr<QDBusConnection> ScreenReaderOnTheBus(QString& problem) {
    auto bus = testsupport::ConnectToAccessibilityBus(QStringLiteral("keys-after-a-box"), problem);
    if (!bus)
        return nullptr;
    if (!testsupport::RegisterForEvents(*bus, {"object:state-changed:focused", "object:text-changed:insert", "window:activate"}, problem))
        return nullptr;
    return bus;
}

class KeysAfterABox : public seriestest::AllFormsFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a real X server and its keyboard: run by series_keys_after_a_box*_on_x";
        if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
            GTEST_FAIL() << "xdotool is not installed: run scripts/setup.sh";
        if (qEnvironmentVariableIsSet("KVS_KEYS_SCREEN_READER")) {
            QString problem;
            screenReader = ScreenReaderOnTheBus(problem);
            ASSERT_TRUE(screenReader) << problem.toStdString();
        }
        AllFormsFixture::SetUp();
        platform::setDialogService(nullptr);   // the real boxes
        showWindow();
    }
    void TearDown() override {
        platform::setDialogService(&boxes);
        AllFormsFixture::TearDown();
    }

    // A point of the screen outside every window of the program.
    QPoint awayFromEveryWindow() const {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const QPoint p : {screen.bottomRight() - QPoint(2, 2), screen.topLeft() + QPoint(2, 2),
                               QPoint(screen.right() - 2, screen.top() + 2), QPoint(screen.left() + 2, screen.bottom() - 2)}) {
            bool inside = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                inside = inside || (w->isVisible() && w->frameGeometry().adjusted(-20, -40, 20, 20).contains(p));
            if (!inside)
                return p;
        }
        return screen.bottomRight();
    }

    std::unique_ptr<QDBusConnection> screenReader;
};

// The box's Return and the value typed `delayMs` later, by the X server's keyboard, started once the box
// has the keyboard; the pointer away from the program's windows first.
void AnswerTheBoxAndType(const QPoint& away, int delayMs, const QString& typed, std::function<void()> answering) {
    auto* watch = new QTimer(qApp);
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box || !box->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        QStringList args{QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()),
                         QStringLiteral("key"), QStringLiteral("Return")};
        if (delayMs > 0)
            args << QStringLiteral("sleep") << QString::number(delayMs / 1000.0, 'f', 3);
        args << QStringLiteral("type") << QStringLiteral("--delay") << QStringLiteral("1") << typed;
        answering();
        QProcess::startDetached(QStringLiteral("xdotool"), args);
    });
    watch->start();
}

// KTD and VEK: the pressure 99999 refused as Tab leaves it, the box answered by Return, "2507" typed
// after it at each delay: the field reads 2507, the field alone took the focus after the box, once.
TEST_F(KeysAfterABox, EveryKeyTypedAfterTheBoxLandsInTheFieldInOrder) {
    for (const auto& [code, field] : {std::pair{"KTD", "CBPress"}, std::pair{"VEK", "CBP"}}) {
        window->FreeSeriesForms();
        auto* form = open(code);
        ASSERT_TRUE(form) << code;
        ASSERT_TRUE(form->Input(QLatin1String(field))) << code << " has no " << field;
        auto* pressure = qobject_cast<QComboBox*>(form->Input(QLatin1String(field))->control());
        ASSERT_TRUE(pressure && pressure->lineEdit());
        for (int delayMs : {0, 50, 100, 150, 250, 400}) {
            SCOPED_TRACE(QStringLiteral("%1, typed %2 ms after the box's Return").arg(QLatin1String(code)).arg(delayMs).toStdString());
            QTest::mouseClick(pressure->lineEdit(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pressure && pressure->isActiveWindow(); }, 5000));
            QTest::keyClick(pressure, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pressure, QStringLiteral("99999"));
            FocusTaken focus(pressure);
            std::unique_ptr<FocusTold> told;
            if (screenReader)
                told = std::make_unique<FocusTold>(*screenReader);
            AnswerTheBoxAndType(awayFromEveryWindow(), delayMs, QStringLiteral("2507"), [&] {
                focus.answering = true;
                if (told)
                    told->answering = true;
            });
            QTest::keyClick(pressure, Qt::Key_Tab);   // the check refuses 99999 in its box
            ASSERT_TRUE(QTest::qWaitFor([&] { return !focus.before.isNull(); }, 5000)) << "no key reached the field";
            const QString wanted = focus.typedInto(QStringLiteral("2507"));
            (void)QTest::qWaitFor([&] { return pressure->currentText() == wanted; }, 5000);
            QTest::qWait(100);   // nothing more comes
            EXPECT_EQ(pressure->currentText(), wanted) << "as the first key came it read " << focus.before.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), pressure);
            // Qt's bridge gives the keys back late, and the window may be activated before the check
            // puts the focus back into the field: the control Tab had reached then has it on the way,
            // is not told, and no other field's check runs. Without the bridge, the field alone.
            const QString fieldTook = QStringLiteral("TComboBox %1 in %2").arg(QLatin1String(field), form->window()->objectName());
            QStringList took = focus.taken;
            if (screenReader)
                took.erase(std::remove_if(took.begin(), took.end(), [](const QString& t) { return t.startsWith(QLatin1String("TSpeedButtonEx")); }),
                           took.end());
            EXPECT_EQ(took, QStringList{fieldTook}) << "took the focus after the box: " << focus.taken.join(QStringLiteral(", ")).toStdString();
            if (told) {
                QTest::qWait(300);   // the bus brings what the bridge told
                // What the bus brings after the box's own button was told (as the box got the keys: the
                // bus may bring it, and what was told before it, after the box's key was typed).
                QStringList named, after;
                for (const QString& path : told->told) {
                    QAccessibleInterface* iface = QAccessible::accessibleInterface(path.section(u'/', -1).toUInt());
                    auto* widget = iface ? qobject_cast<QWidget*>(iface->object()) : nullptr;
                    if (widget && qobject_cast<QMessageBox*>(widget->window())) {
                        after.clear();
                        named.clear();
                        continue;
                    }
                    after << path;
                    named << (widget ? QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName()) : path);
                }
                EXPECT_EQ(after, QStringList{PathOnTheBus(pressure)}) << "told focused after the box: " << named.join(QStringLiteral(", ")).toStdString();
            }
            if (HasFailure())
                return;
        }
    }
}

// The keycode the X server's keyboard map gives `symbol`, 0 if none.
xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    testsupport::XReply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, uint8_t(count)), nullptr), &std::free);
    if (!map)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < map->keysyms_per_keycode; ++column)
            if (symbols[code * map->keysyms_per_keycode + column] == symbol)
                return xcb_keycode_t(setup->min_keycode + code);
    return 0;
}

using testsupport::FocusOf;

// A key press and release the server sends to `window`, as it sends the keys typed while that window
// has the keyboard; back once the server has sent them.
void SendKeyTo(xcb_connection_t* x, xcb_window_t window, xcb_keycode_t code) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = root;
        key.event = window;
        key.child = XCB_NONE;
        key.same_screen = 1;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    }
    FocusOf(x);   // a round trip
}

// A key the server sent to the box's window before the keyboard was handed over, that the program reads
// only once the box's native window is gone (on a busy machine, or with a screen reader that had the
// box's Return first): it lands in the field as the keys typed after it do.
TEST_F(KeysAfterABox, AKeyTheServerSentToTheBoxBeforeTheHandOverLandsInTheField) {
    const testsupport::XConnection x = testsupport::ConnectToX();
    ASSERT_TRUE(x && !xcb_connection_has_error(x.get()));
    const xcb_keycode_t two = KeycodeOf(x.get(), 0x32);   // XK_2
    ASSERT_NE(two, 0) << "the keyboard map has no 2";
    auto* form = open("KTD");
    ASSERT_TRUE(form);
    auto* pressure = qobject_cast<QComboBox*>(form->Input(QStringLiteral("CBPress"))->control());
    ASSERT_TRUE(pressure && pressure->lineEdit());
    QTest::mouseClick(pressure->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pressure && pressure->isActiveWindow(); }, 5000));
    QTest::keyClick(pressure, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pressure, QStringLiteral("99999"));
    FocusTaken focus(pressure);
    const auto beneathX = xcb_window_t(pressure->window()->winId());
    bool sent = false;
    xcb_window_t focusAsSent = XCB_NONE;
    QElapsedTimer boxUp;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box || !box->isVisible())
            return;
        QWindow* boxWindow = box->windowHandle();
        const auto boxX = xcb_window_t(boxWindow->winId());
        if (FocusOf(x.get()) != boxX) {   // the box has the keyboard, as the user who answers it
            if (!boxUp.isValid())
                boxUp.start();
            if (boxUp.elapsed() < 5000)
                return;
            ADD_FAILURE() << "the box never had the X keyboard";
            watch.stop();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        watch.stop();
        // As the box's window goes, after the hand-over: the key is on its way to the program before its
        // native window is destroyed, and read after.
        QObject::connect(boxWindow, &QWindow::visibleChanged, box, [&, boxX](bool visible) {
            if (!visible && !sent) {
                focusAsSent = FocusOf(x.get());
                SendKeyTo(x.get(), boxX, two);
                sent = true;
            }
        });
        focus.answering = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start();
    QTest::keyClick(pressure, Qt::Key_Tab);   // the check refuses 99999 in its box
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent; }, 5000)) << "the box did not go";
    EXPECT_EQ(focusAsSent, beneathX) << "the keyboard was not handed to the window beneath as the box went";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !focus.before.isNull(); }, 5000)) << "the key never reached the field";
    const QString wanted = focus.typedInto(QStringLiteral("2"));
    QTest::qWait(100);   // nothing more comes
    EXPECT_EQ(pressure->currentText(), wanted);
    EXPECT_EQ(QApplication::focusWidget(), pressure);
}

} // namespace


namespace {

// A box that, as it goes, sees its window's activation give the focus back to the control the user's
// click had reached, before the field's check puts it back into the field (as the window system may
// tell the activation while the box's last events are handled).
class BoxActivatingBeneath : public platform::ScriptedDialogService {
public:
    int message(QWidget* parent, const platform::MessageRequest& request) override {
        QWidget* beneath = QApplication::activeWindow();
        QApplication::setActiveWindow(nullptr);   // the box takes the activation
        QApplication::setActiveWindow(beneath);   // and its going gives it back
        return ScriptedDialogService::message(parent, request);
    }
};

using FieldChecks = seriestest::AllFormsFixture;

// The mean speed clicked while the pressure holds 99999: the pressure's check refuses it and its box
// goes; the speed had the focus only on the way back into the pressure, so its own check never runs
// (it would write 50.0 anew in its unit's decimals) and the pressure alone holds the focus.
TEST_F(FieldChecks, AControlTheFocusPassesWhileAnotherFieldsCheckRunsIsNotLeftByTheUser) {
    showWindow();
    auto* form = open("KTD");
    ASSERT_TRUE(form);
    auto* pressure = qobject_cast<QComboBox*>(form->Input(QStringLiteral("CBPress"))->control());
    auto* speed = qobject_cast<QComboBox*>(form->Input(QStringLiteral("cbAVGV"))->control());
    ASSERT_TRUE(pressure && speed && speed->lineEdit());
    QLineEdit* speedLine = speed->lineEdit();
    speedLine->setText(QStringLiteral("50.0"));
    BoxActivatingBeneath boxes;
    QTest::mouseClick(pressure->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), pressure);
    QTest::keyClick(pressure, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pressure, QStringLiteral("99999"));
    QTest::mouseClick(speedLine, Qt::LeftButton);
    ASSERT_EQ(boxes.messages().size(), 1u) << "the pressure's check showed no box";
    EXPECT_EQ(QApplication::focusWidget(), pressure);
    EXPECT_EQ(speedLine->text(), QStringLiteral("50.0")) << "the speed's own check ran";
}

} // namespace

#include "test_keys_after_a_box.moc"
