#pragma once
// A test's own connection to the session's accessibility bus, as a screen reader or any other client
// of the bus makes one, once this program's accessibility bridge is on.
#include "support/BusTimeLimits.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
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

// The address of the bus for a test whose accessible program is another process (the real program,
// started by the test): none offscreen, where no X server and so no bus was started for the test.
inline QString AccessibilityBusAddressOnX(QString& problem) {
    problem = QStringLiteral("no accessibility bridge on the offscreen platform");
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? QString() : AccessibilityBusAddress(problem);
}

// The test skipped where there is no bus (`problem` says why), failed where the bus was started for it.
#define REQUIRE_ACCESSIBILITY_BUS(address, problem)                                                \
    if ((address).isEmpty()) {                                                                     \
        if (qEnvironmentVariableIsSet("KVS_ACCESSIBILITY_BUS_REQUIRED"))                           \
            FAIL() << (problem).toStdString();                                                     \
        GTEST_SKIP() << (problem).toStdString();                                                   \
    }

// The objects an answer lists (a(so)): each one's name on the bus and path.
struct BusReference {
    QString name;
    QString path;
};
inline QList<BusReference> BusReferences(const QVariant& v) {
    const QDBusArgument arg = v.value<QDBusArgument>();
    QList<BusReference> out;
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> name >> path;
        arg.endStructure();
        out.append({name, path.path()});
    }
    arg.endArray();
    return out;
}

// The connection, named `name`; none when it cannot be made, and why in `problem`.
inline std::unique_ptr<QDBusConnection> ConnectToAccessibilityBus(const QString& name, QString& problem) {
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, buslimits::kBridgeOnMs)) {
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

// Registers with the accessibility bus's registry for each kind of event, as a screen reader does (Qt's
// bridge tells only kinds some client asked for, and hands every key to the bus while any client listens);
// false, and why in `problem`, when the registry refuses one.
inline bool RegisterForEvents(QDBusConnection& bus, std::initializer_list<const char*> kinds, QString& problem) {
    for (const char* kind : kinds) {
        QDBusMessage registering = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registering << QString::fromLatin1(kind);
        const QDBusMessage reply = bus.call(registering);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            problem = QStringLiteral("the registry refused %1: %2").arg(QLatin1String(kind), reply.errorMessage());
            return false;
        }
    }
    return true;
}

} // namespace testsupport
