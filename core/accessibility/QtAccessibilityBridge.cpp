#include "core/accessibility/QtAccessibilityBridge.h"

#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QMetaObject>
// Qt's private headers, here alone: the bridge's class and the list of an object's senders.
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qobject_p_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace accessibility {

namespace {

QSpiAccessibleBridge* Bridge() { return static_cast<QSpiAccessibleBridge*>(QtAccessibilityBridge()); }

// Qt's connector to the accessibility bus (its DBusConnection): no child of the bridge, only the sender
// of the bridge's "enabled changed", so it is found among the bridge's senders, by its slot that makes
// the connection.
QObject* Connector(QObject* bridge) {
    const QObjectPrivate::ConnectionData* connections = QObjectPrivate::get(bridge)->connections.loadAcquire();
    for (auto* c = connections ? connections->senders : nullptr; c; c = c->next)
        if (c->sender && c->sender->metaObject()->indexOfSlot("connectA11yBus(QString)") >= 0)
            return c->sender;
    return nullptr;
}

} // namespace

QObject* QtAccessibilityBridge() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        !QGuiApplication::platformName().startsWith(QLatin1StringView("xcb")))
        return nullptr;
    return QSpiAccessibleBridge::instance();
}

QDBusConnection QtAccessibilityBridgeConnection() {
    QSpiAccessibleBridge* bridge = Bridge();
    return bridge ? bridge->dBusConnection() : QDBusConnection(QString());
}

QDBusVirtualObject* QtAccessibilityBridgeAnswerer() {
    QObject* bridge = QtAccessibilityBridge();
    return bridge ? bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool QtAccessibilityBridgeOn() {
    QSpiAccessibleBridge* bridge = Bridge();
    return bridge && bridge->isActive();
}

void SwitchQtAccessibilityBridge(bool on) {
    if (QSpiAccessibleBridge* bridge = Bridge())
        bridge->enabledChanged(on);
}

bool ConnectQtAccessibilityBridge(const QString& address) {
    QSpiAccessibleBridge* bridge = Bridge();
    QObject* connector = bridge ? Connector(bridge) : nullptr;
    return connector &&
           QMetaObject::invokeMethod(connector, "connectA11yBus", Qt::DirectConnection, Q_ARG(QString, address)) &&
           bridge->dBusConnection().isConnected();
}

} // namespace accessibility
