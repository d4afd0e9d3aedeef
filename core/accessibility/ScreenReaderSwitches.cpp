#include "core/accessibility/ScreenReaderSwitches.h"

#include "core/accessibility/QtAccessibilityBridge.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace accessibility {

namespace {

const QLatin1StringView kStatusService("org.a11y.Bus");
const QLatin1StringView kStatusPath("/org/a11y/bus");
const QLatin1StringView kStatusInterface("org.a11y.Status");
const QLatin1StringView kProperties("org.freedesktop.DBus.Properties");
const QLatin1StringView kIsEnabled("IsEnabled");
const QLatin1StringView kScreenReaderEnabled("ScreenReaderEnabled");

// The program's view of the session's two switches, kept from their change signals. Every reading
// of the bus is answered later (callWithCallback), so a change costs the GUI thread no wait; the
// signals and answers come in the order the bus's service sent them, the last one the newest.
class SwitchFollower : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Reads the switches once their changes are listened for, so no change falls between the two.
    void readSwitches() {
        QDBusMessage read = QDBusMessage::createMethodCall(kStatusService, kStatusPath, kProperties,
                                                           QStringLiteral("GetAll"));
        read << QString(kStatusInterface);
        QDBusConnection::sessionBus().callWithCallback(read, this, SLOT(switchesRead(QVariantMap)),
                                                       SLOT(readFailed(QDBusError)));
    }

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated) {
        if (interface != kStatusInterface)
            return;
        take(changed);
        if (!m_isEnabled || !m_screenReader || invalidated.contains(kIsEnabled) ||
            invalidated.contains(kScreenReaderEnabled))
            readSwitches();
        else
            follow();
    }

    void switchesRead(const QVariantMap& values) {
        take(values);
        follow();
    }

    void addressRead(const QString& address) {
        m_connecting = false;
        if (!ConnectQtAccessibilityBridge(address))
            qWarning("The accessibility bus at \"%s\" could not be reached.", qPrintable(address));
        follow();
    }

    void readFailed(const QDBusError& error) {
        m_connecting = false;
        qWarning("The accessibility bus's service did not answer: %s", qPrintable(error.message()));
    }

private:
    void take(const QVariantMap& values) {
        if (values.contains(kIsEnabled))
            m_isEnabled = values.value(kIsEnabled).toBool();
        if (values.contains(kScreenReaderEnabled))
            m_screenReader = values.value(kScreenReaderEnabled).toBool();
    }

    // The bridge as the switches say: on while either is on. Switched off, it stays on the bus but
    // tells nothing (Qt's bridge has no way to leave it).
    void follow() {
        if (!m_isEnabled || !m_screenReader)
            return;
        const bool on = *m_isEnabled || *m_screenReader;
        if (on == QtAccessibilityBridgeOn())
            return;
        if (!on || QtAccessibilityBridgeConnection().isConnected()) {
            SwitchQtAccessibilityBridge(on);
            return;
        }
        // Not connected yet: the bus's address first, as Qt asks for it, then on.
        if (m_connecting)
            return;
        m_connecting = true;
        QDBusConnection::sessionBus().callWithCallback(
            QDBusMessage::createMethodCall(kStatusService, kStatusPath, kStatusService, QStringLiteral("GetAddress")),
            this, SLOT(addressRead(QString)), SLOT(readFailed(QDBusError)));
    }

    std::optional<bool> m_isEnabled;
    std::optional<bool> m_screenReader;
    bool m_connecting = false;
};

} // namespace

void FollowScreenReaderSwitches() {
    static bool following = false;
    if (following || !QtAccessibilityBridge())
        return;
    following = true;
    // Qt keeps its bridge on whatever the switches say.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") || !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    auto* follower = new SwitchFollower(QCoreApplication::instance());
    if (!session.connect(kStatusService, kStatusPath, kProperties, QStringLiteral("PropertiesChanged"),
                         {QString(kStatusInterface)}, QString(), follower,
                         SLOT(propertiesChanged(QString, QVariantMap, QStringList))))
        qWarning("The session's accessibility switches cannot be followed.");
    follower->readSwitches();
}

} // namespace accessibility

#include "ScreenReaderSwitches.moc"
