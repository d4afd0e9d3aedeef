// The real program started as a process while a client of the accessibility bus watches for it: the
// client sends calls that ended the program when Qt's bridge answered them unguarded, from the moment
// the program's connection appears on the bus and for a few seconds after. The program lives through
// every start and answers a plain call after. Runs on an X server with the session's accessibility bus
// (app_bus_from_the_start_on_x); skips where there is no bus, fails where the bus was started for it.
#include "app/support/ProgramCopy.h"
#include "support/AccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

namespace {

const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

// Calls Qt's bridge read past their arguments or used an interface the object lacks on: each sent to
// the application object, which is there from the moment the bridge is on.
QList<QDBusMessage> Crashers(const QString& program) {
    const auto call = [&](const char* interface, const char* member, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(program, kRoot, QLatin1String(interface), QLatin1String(member));
        m.setArguments(args);
        return m;
    };
    const QString accessible = QStringLiteral("org.a11y.atspi.Accessible"), value = QStringLiteral("org.a11y.atspi.Value");
    return {call("org.a11y.atspi.Accessible", "GetChildAtIndex", {}),
            call("org.freedesktop.DBus.Properties", "GetAll", {accessible}),
            call("org.freedesktop.DBus.Properties", "Get", {value}),
            call("org.a11y.atspi.Table", "GetNRows", {}),
            call("org.a11y.atspi.Table", "IsSelected", {}),
            call("org.a11y.atspi.Value", "SetCurrentValue", {7.0})};
}

// Watches the bus for the program's connection and, from the moment it appears, sends it the calls
// above over and over for `seconds`, on a thread of its own so no other work comes between.
class Caller : public QObject {
    Q_OBJECT
public:
    Caller(const QDBusConnection& bus, double seconds) : m_bus(bus), m_seconds(seconds) {
        moveToThread(&m_thread);
        m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                      SLOT(nameOwnerChanged(QString, QString, QString)));
        m_thread.start();
    }
    ~Caller() override {
        m_thread.quit();
        m_thread.wait();
    }
    void watchFor(qint64 pid) { m_pid = pid; }
    QString target() {
        QMutexLocker lock(&m_mutex);
        return m_target;
    }
    bool done() const { return m_done; }
    int sent() const { return m_sent; }

private slots:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner) {
        if (!name.startsWith(u':') || !oldOwner.isEmpty() || newOwner != name || !m_target.isEmpty() ||
            qint64(m_bus.interface()->servicePid(name).value()) != m_pid)
            return;
        {
            QMutexLocker lock(&m_mutex);
            m_target = name;
        }
        const QList<QDBusMessage> calls = Crashers(name);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < m_seconds * 1000) {
            for (const QDBusMessage& m : calls)
                m_bus.send(m);
            m_sent += int(calls.size());
            QThread::usleep(500);
        }
        m_done = true;
    }

private:
    QDBusConnection m_bus;
    const double m_seconds;
    QThread m_thread;
    QMutex m_mutex;
    QString m_target;
    std::atomic<qint64> m_pid{-1};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_sent{0};
};

} // namespace

// Twenty starts of the program, each met by the calls from the moment its connection appears: none ends
// the program, and each start then answers a plain call (the application's role name).
TEST(BusFromTheStart, CallsFromTheMomentTheProgramAppearsOnTheBusNeverEndIt) {
    QString problem;
    const QString address = testsupport::AccessibilityBusAddressOnX(problem);
    REQUIRE_ACCESSIBILITY_BUS(address, problem);
    testsupport::ProgramCopy folder;
    QStringList ended;   // the starts the calls ended, and how
    for (int start = 0; start < 20; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const QString name = QStringLiteral("bus-from-the-start-") + QString::number(start);
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        ASSERT_TRUE(bus.isConnected());
        {
            Caller caller(bus, 3.0);
            QProcess program;
            program.setProcessChannelMode(QProcess::MergedChannels);
            program.start(folder.program(), {});
            ASSERT_TRUE(program.waitForStarted());
            caller.watchFor(program.processId());
            QElapsedTimer clock;
            clock.start();
            while (!caller.done() && program.state() == QProcess::Running && clock.elapsed() < testsupport::buslimits::kWallMs)
                program.waitForFinished(50);
            if (program.state() != QProcess::Running) {
                ended << QStringLiteral("start %1 %2 after %3 calls: %4")
                             .arg(start)
                             .arg(program.exitStatus() == QProcess::CrashExit
                                      ? QStringLiteral("ended by signal %1").arg(program.exitCode())
                                      : QStringLiteral("ended with code %1").arg(program.exitCode()))
                             .arg(caller.sent())
                             .arg(QString::fromLocal8Bit(program.readAll()).right(2000));
                continue;
            }
            ASSERT_TRUE(caller.done()) << "the program never appeared on the bus";
            const QDBusMessage role = QDBusMessage::createMethodCall(
                caller.target(), kRoot, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
            const QDBusMessage answer = bus.call(role, QDBus::Block, testsupport::buslimits::kWallMs);
            EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
            EXPECT_EQ(answer.arguments().value(0).toString(), QStringLiteral("application"));
            EXPECT_EQ(program.state(), QProcess::Running);
            program.kill();
            program.waitForFinished();
        }
        QDBusConnection::disconnectFromBus(name);
    }
    EXPECT_TRUE(ended.isEmpty()) << ended.size() << " of 20 starts ended:\n"
                                 << ended.join(QLatin1Char('\n')).toStdString();
}

#include "test_bus_from_the_start.moc"
