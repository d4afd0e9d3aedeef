// The real program started on a session whose accessibility switches are off (no screen reader ran yet),
// then the switches set over the session bus as a screen reader or the desktop's settings set them: the
// program must join the accessibility bus as either switch alone goes on (listed by the registry within
// 2 s, its guard in front of the bridge, what changes told), tell nothing while both are off, join again,
// and keep its memory over many switches. Runs on an X server with the session's accessibility bus
// started and its switches off (tests/support/with_a11y_switches_off.sh): without the bus's address on
// the root window (app_screen_reader_switches_on_x) and with it (..._address_on_root_on_x), where Qt
// finds the bus as it starts. Skips offscreen; fails where the bus was started for it and is missing.
#include "app/support/ProgramCopy.h"
#include "support/AccessibilityBus.h"
#include "support/XServer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kIsEnabled = QStringLiteral("IsEnabled");
const QString kScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");

QDBusMessage StatusCall(const QString& member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"), member);
    call.setArguments(QVariantList{QStringLiteral("org.a11y.Status")} + args);
    return call;
}

// Sets a switch of the session as a screen reader does (the bus's service may set the other with it:
// ScreenReaderEnabled on turns IsEnabled on too).
void SetSwitch(const QString& name, bool on) {
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(StatusCall(QStringLiteral("Set"), {name, QVariant::fromValue(QDBusVariant(on))}));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

bool Switch(const QString& name) {
    return QDBusConnection::sessionBus()
        .call(StatusCall(QStringLiteral("Get"), {name}))
        .arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant()
        .toBool();
}

void SwitchesOff() {
    SetSwitch(kScreenReaderEnabled, false);
    SetSwitch(kIsEnabled, false);
}

// One switch alone on, the other off.
struct Alone {
    const char* name;
    void (*on)();
};
const Alone kAlone[] = {
    {"IsEnabled", [] { SetSwitch(kIsEnabled, true); }},
    // The bus's service turns IsEnabled on with it: turned off again, the screen reader's switch is alone.
    {"ScreenReaderEnabled",
     [] {
         SetSwitch(kScreenReaderEnabled, true);
         SetSwitch(kIsEnabled, false);
     }},
};

using testsupport::XReply;

// Whether the X server shows a window of process pid named title: among the root's children and,
// under a window manager, its frames' children. Asked over a connection of the test's own, whose
// requests about a window gone meanwhile simply get no answer.
bool ShowsWindow(xcb_connection_t* x, qint64 pid, const QByteArray& title) {
    const xcb_atom_t pidAtom = testsupport::AtomOf(x, "_NET_WM_PID");
    const xcb_atom_t nameAtom = testsupport::AtomOf(x, "_NET_WM_NAME");
    const auto property = [x](xcb_window_t w, xcb_atom_t name) {
        XReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(x, xcb_get_property(x, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr), &std::free);
        return reply ? QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                  xcb_get_property_value_length(reply.get()))
                     : QByteArray();
    };
    const auto children = [x](xcb_window_t w) {
        std::vector<xcb_window_t> out;
        XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr), &std::free);
        if (tree) {
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            out.assign(first, first + xcb_query_tree_children_length(tree.get()));
        }
        return out;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    for (const xcb_window_t top : children(root)) {
        std::vector<xcb_window_t> candidates = children(top);
        candidates.push_back(top);
        for (const xcb_window_t w : candidates) {
            const QByteArray owner = property(w, pidAtom);
            if (owner.size() != 4 || *reinterpret_cast<const quint32*>(owner.constData()) != quint32(pid))
                continue;
            XReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr), &std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && property(w, nameAtom) == title)
                return true;
        }
    }
    return false;
}

int ResidentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toInt();
    return -1;
}

// The real program on a session with its switches off, and a client of the accessibility bus that
// reads the registry's list and hears the focus changes told, as a screen reader registers for them.
class ScreenReaderSwitches : public QObject, public ::testing::Test {
    Q_OBJECT
protected:
    void SetUp() override {
        QString problem;
        const QString address = testsupport::AccessibilityBusAddressOnX(problem);
        REQUIRE_ACCESSIBILITY_BUS(address, problem);
        bus = QDBusConnection::connectToBus(address, QStringLiteral("screen-reader-switches"));
        ASSERT_TRUE(bus.isConnected());
        QDBusMessage registering = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registering << QStringLiteral("object:state-changed:focused");
        const QDBusMessage registered = bus.call(registering);
        ASSERT_EQ(registered.type(), QDBusMessage::ReplyMessage) << registered.errorMessage().toStdString();
        ASSERT_TRUE(bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                                QStringLiteral("StateChanged"), this, SLOT(heard(QDBusMessage))));
    }

    // Starts the program anew, the one before ended, with the switches off: not on the bus.
    void startProgram() {
        endProgram();
        ASSERT_NO_FATAL_FAILURE(SwitchesOff());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* keptOn : {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AT_SPI_BUS_ADDRESS", "KVS_ACCESSIBILITY_BUS_REQUIRED"})
            environment.remove(QLatin1String(keptOn));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(folder.program(), {});
        ASSERT_TRUE(program.waitForStarted());
        const testsupport::XConnection x = testsupport::ConnectToX();
        ASSERT_FALSE(xcb_connection_has_error(x.get())) << "no X server";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsWindow(x.get(), program.processId(), "Actuator Selection"); }, 60000))
            << "the main window never showed";
        // Every start-up reading of the switches answered.
        QTest::qWait(500);
        ASSERT_TRUE(listedName().isEmpty()) << "the program is on the bus with the switches off";
    }

    void endProgram() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        programName.clear();
    }

    void TearDown() override {
        if (HasFailure())
            std::cout << "The program's output:\n" << program.readAll().toStdString() << std::endl;
        endProgram();
        if (!bus.isConnected())
            return;
        bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("screen-reader-switches"));
        SwitchesOff();
    }

    // The program's name on the accessibility bus as the registry lists it; empty while unlisted.
    QString listedName() {
        const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"), kRoot,
                                                                          QStringLiteral("org.a11y.atspi.Accessible"),
                                                                          QStringLiteral("GetChildren")),
                                            QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        QString found;
        for (const testsupport::BusReference& child : testsupport::BusReferences(reply.arguments().value(0)))
            if (qint64(bus.interface()->servicePid(child.name).value()) == program.processId())
                found = child.name;
        return found;
    }

    // Waits up to `ms` for the registry to list the program; its name, or empty.
    QString listedWithin(int ms) {
        QString name;
        (void)QTest::qWaitFor([&] { return !(name = listedName()).isEmpty(); }, ms);
        return name;
    }

    // Presses Tab in the program's window and waits up to `ms` for the program to tell a focus change.
    bool tabTold(int ms) {
        const int before = focusTold;
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                                                 QStringLiteral("Tab")}),
                  0);
        return QTest::qWaitFor([&] { return focusTold > before; }, ms);
    }

    // The program on the bus as a screen reader meets it: listed within 2 s of the switch, its root
    // answered by the bridge behind the guard, which still refuses a call the bridge cannot take, and
    // a focus change told.
    void expectOnTheBus(const QElapsedTimer& switched) {
        const QString name = listedWithin(2000);
        ASSERT_FALSE(name.isEmpty()) << "not listed by the registry 2 s after the switch";
        std::cout << "listed " << switched.elapsed() << " ms after the switch" << std::endl;
        programName = name;
        const auto call = [&](const char* member) {
            return bus.call(QDBusMessage::createMethodCall(name, kRoot, QStringLiteral("org.a11y.atspi.Accessible"),
                                                           QLatin1String(member)),
                            QDBus::Block, 5000);
        };
        EXPECT_EQ(call("GetRoleName").arguments().value(0).toString(), QStringLiteral("application"));
        EXPECT_EQ(call("GetChildAtIndex").errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        EXPECT_TRUE(tabTold(2000)) << "no focus change told";
    }

protected slots:
    void heard(const QDBusMessage& m) {
        if (!programName.isEmpty() && m.service() == programName &&
            m.arguments().value(0).toString() == QLatin1String("focused") && m.arguments().value(1).toInt() == 1)
            ++focusTold;
    }

protected:
    testsupport::ProgramCopy folder;
    QProcess program;
    QDBusConnection bus{QString()};
    QString programName;
    int focusTold = 0;
};

// Each switch alone brings the program on the bus; with both off it tells nothing (it stays listed:
// Qt's bridge cannot leave the bus); on again, it tells again.
TEST_F(ScreenReaderSwitches, EachSwitchAloneBringsTheProgramOnTheBusAndBothOffSilenceIt) {
    for (const Alone& alone : kAlone) {
        SCOPED_TRACE(alone.name);
        // Started anew for each: the first join is the one a slip would miss.
        ASSERT_NO_FATAL_FAILURE(startProgram());
        for (const char* round : {"first", "again"}) {
            SCOPED_TRACE(round);
            QElapsedTimer switched;
            switched.start();
            ASSERT_NO_FATAL_FAILURE(alone.on());
            ASSERT_EQ(Switch(kIsEnabled), QLatin1String(alone.name) == kIsEnabled);
            ASSERT_EQ(Switch(kScreenReaderEnabled), QLatin1String(alone.name) == kScreenReaderEnabled);
            ASSERT_NO_FATAL_FAILURE(expectOnTheBus(switched));
            ASSERT_NO_FATAL_FAILURE(SwitchesOff());
            // The bus gives no sign of the program having taken the switch: a moment for it to.
            QTest::qWait(300);
            EXPECT_FALSE(tabTold(1000)) << "a focus change told with both switches off";
            // As docs/architecture.md says: Qt's bridge cannot leave the bus, the registry keeps it listed.
            EXPECT_EQ(listedName(), programName);
        }
    }
}

// Each switch costs the program no memory it keeps: its resident size after 400 switches (each switch
// alone on and off, after a warm-up of the same) is within 100 kB of before, and it still follows them.
TEST_F(ScreenReaderSwitches, ManySwitchesLeaveTheProgramsMemoryAsItWas) {
    // IsEnabled on and off, ScreenReaderEnabled on (IsEnabled with it) and both off: 5 switches.
    const auto cycle = [] {
        SetSwitch(kIsEnabled, true);
        SetSwitch(kIsEnabled, false);
        SetSwitch(kScreenReaderEnabled, true);
        SetSwitch(kScreenReaderEnabled, false);
        SetSwitch(kIsEnabled, false);
    };
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QElapsedTimer switched;
    switched.start();
    SetSwitch(kIsEnabled, true);
    ASSERT_NO_FATAL_FAILURE(expectOnTheBus(switched));
    for (int i = 0; i < 20; ++i)
        ASSERT_NO_FATAL_FAILURE(cycle());
    QTest::qWait(1000);
    const int before = ResidentKilobytes(program.processId());
    for (int i = 0; i < 80; ++i)
        ASSERT_NO_FATAL_FAILURE(cycle());
    QTest::qWait(1000);
    const int after = ResidentKilobytes(program.processId());
    std::cout << "resident " << before << " kB before 400 switches, " << after << " kB after ("
              << after - before << " kB)" << std::endl;
    ASSERT_GT(before, 0);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory aside and grows the program as it runs: no bound to hold.
    (void)after;
#else
    EXPECT_LT(after - before, 100);
#endif
    ASSERT_EQ(program.state(), QProcess::Running);
    EXPECT_FALSE(tabTold(1000)) << "a focus change told with both switches off";
    switched.restart();
    SetSwitch(kScreenReaderEnabled, true);
    ASSERT_NO_FATAL_FAILURE(expectOnTheBus(switched));
}

} // namespace

#include "test_screen_reader_switches.moc"
