#include "core/accessibility/QtAccessibilityBridge.h"

#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace accessibility {

QObject* QtAccessibilityBridge() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        !QGuiApplication::platformName().startsWith(QLatin1StringView("xcb")))
        return nullptr;
    return QSpiAccessibleBridge::instance();
}

QDBusConnection QtAccessibilityBridgeConnection() {
    auto* bridge = static_cast<QSpiAccessibleBridge*>(QtAccessibilityBridge());
    return bridge ? bridge->dBusConnection() : QDBusConnection(QString());
}

QDBusVirtualObject* QtAccessibilityBridgeAnswerer() {
    QObject* bridge = QtAccessibilityBridge();
    return bridge ? bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace accessibility
