#pragma once
// A test's own connection to the session's accessibility bus, as a screen reader or any other client
// of the bus makes one, once this program's accessibility bridge is on.
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QString>
#include <QTest>

#include <memory>

namespace testsupport {

// The address of the session's accessibility bus, as a client asks the session bus for it; empty when
// there is none, and why in `problem`.
inline QString AccessibilityBusAddress(QString& problem) {
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        problem = QStringLiteral("no accessibility bus: ") + address.error().message();
        return QString();
    }
    return address.value();
}

// The connection, named `name`; none when it cannot be made, and why in `problem`.
inline std::unique_ptr<QDBusConnection> ConnectToAccessibilityBus(const QString& name, QString& problem) {
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        problem = QStringLiteral("Qt's accessibility bridge is off");
        return nullptr;
    }
    const QString address = AccessibilityBusAddress(problem);
    if (address.isEmpty())
        return nullptr;
    auto bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, name));
    if (!bus->isConnected()) {
        problem = QStringLiteral("cannot connect to the accessibility bus at ") + address;
        return nullptr;
    }
    return bus;
}

} // namespace testsupport
