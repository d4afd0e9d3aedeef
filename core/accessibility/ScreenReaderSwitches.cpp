#include "core/accessibility/ScreenReaderSwitches.h"

#include "core/accessibility/QtAccessibilityBridge.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qobject_p_p.h>

namespace accessibility {

namespace {

const QLatin1StringView kStatusService("org.a11y.Bus");
const QLatin1StringView kStatusPath("/org/a11y/bus");
const QLatin1StringView kStatusInterface("org.a11y.Status");

// The object of Qt's bridge that reads the switches and connects to the bus: it is no child of the
// bridge, only the sender of the bridge's "enabled changed", so it is found among the bridge's senders.
QObject* SwitchReader(QObject* bridge) {
    const QObjectPrivate::ConnectionData* connections = QObjectPrivate::get(bridge)->connections.loadAcquire();
    for (auto* c = connections ? connections->senders : nullptr; c; c = c->next)
        if (c->sender && c->sender->metaObject()->indexOfSlot("serviceRegistered()") >= 0)
            return c->sender;
    return nullptr;
}

class SwitchWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap&, const QStringList&) {
        if (interface != kStatusInterface)
            return;
        QObject* bridge = QtAccessibilityBridge();
        // Qt's own reading of the switches: it connects to the bus and switches the bridge on, or off.
        if (QObject* reader = bridge ? SwitchReader(bridge) : nullptr)
            QMetaObject::invokeMethod(reader, "serviceRegistered", Qt::DirectConnection);
    }
};

} // namespace

void FollowScreenReaderSwitches() {
    static bool following = false;
    if (following || !QtAccessibilityBridge())
        return;
    following = true;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    auto* watch = new SwitchWatch(QCoreApplication::instance());
    session.connect(kStatusService, kStatusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), watch,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
}

} // namespace accessibility

#include "ScreenReaderSwitches.moc"
