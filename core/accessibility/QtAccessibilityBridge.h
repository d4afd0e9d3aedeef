#pragma once
// Qt's own accessibility bridge to AT-SPI (Qt 6.4, the xcb platform), as the program needs to reach it:
// the bus guard stands in front of its object on the bus, and the program switches it on and off as the
// session's screen-reader switches change (Qt 6.4 reads them only when the bus's service appears).
// The one place the program uses Qt's private headers (QtAccessibilityBridge.cpp): a Qt upgrade asks
// what it reaches to be read against the new Qt (docs/architecture.md, *A screen reader started later*).
// Everything here answers "none" or does nothing where no bridge is made (the offscreen platform,
// another toolkit version whose bridge is not found).
#include <QDBusConnection>

class QDBusVirtualObject;
class QObject;
class QString;

namespace accessibility {

// The bridge, made by the platform on the first accessibility question; none off AT-SPI.
QObject* QtAccessibilityBridge();

// The bridge's connection to the accessibility bus ("a11y"); not connected while it is off the bus.
QDBusConnection QtAccessibilityBridgeConnection();

// The object that answers the bus's calls for every accessible object (made once the bridge is first
// switched on, whether or not it could put itself on the bus); none before.
QDBusVirtualObject* QtAccessibilityBridgeAnswerer();

// Whether the bridge is switched on: it tells the bus what changes (QAccessible::isActive).
bool QtAccessibilityBridgeOn();

// Switches the bridge on or off, as Qt does when it reads the switches. On, it puts the program on the
// bus the first time (its answerer registered, the application embedded in the registry); off, it
// tells nothing more, but stays on the bus and answers calls. Needs the bridge's connection for on.
void SwitchQtAccessibilityBridge(bool on);

// Has the bridge's connection made to the accessibility bus at `address` (Qt's own connector makes
// it, so the bridge uses it); false when there is no connector or no connection came of it.
bool ConnectQtAccessibilityBridge(const QString& address);

} // namespace accessibility
