#pragma once
// Qt's own accessibility bridge to AT-SPI (Qt 6.4, the xcb platform), as the program needs to reach it:
// the bus guard stands in front of its object on the bus, and the program tells it to read the
// session's screen-reader switches again when they change (Qt 6.4 reads them once, at start).
// Everything here answers "none" where no bridge is made (the offscreen platform, another toolkit
// version whose bridge is not found).
#include <QDBusConnection>

class QDBusVirtualObject;
class QObject;

namespace accessibility {

// The bridge, made by the platform on the first accessibility question; none off AT-SPI.
QObject* QtAccessibilityBridge();

// The bridge's connection to the accessibility bus ("a11y"); not connected while it is off the bus.
QDBusConnection QtAccessibilityBridgeConnection();

// The object that answers the bus's calls for every accessible object (made once the bridge is first
// switched on, whether or not it could put itself on the bus); none before.
QDBusVirtualObject* QtAccessibilityBridgeAnswerer();

} // namespace accessibility
