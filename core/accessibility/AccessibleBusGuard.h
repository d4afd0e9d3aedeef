#pragma once
// What any client of the accessibility bus (a screen reader, a voice-control tool, an inspector) may
// ask of the program. Qt's bridge answers the bus's calls from the accessible interfaces without
// checking them: it reads the arguments a call should have whether it has them or not, uses the
// table interface of whatever object a table call names (a cell has none), and the cell it gets for
// a row and column whether there is one or not. A guard stands in front of it on the bus, as the
// one object the bridge's calls are sent to, and hands on only calls it can answer:
//  - a call to a method or property the bridge has, with the arguments that method takes (a
//    property read or written only through the properties interface, as the bus defines it);
//  - of an interface the object offers: text, editable text, value and table calls to an object
//    without that interface are refused, as a call of an unknown method is;
//  - a table question about a cell that is not there (a row or column outside the table) is
//    answered as the bridge answers the others: no, -1, no object;
//  - an insertion whose length is outside the text given takes the text given (a length in bytes,
//    or -1 for all of it, is what the bus's clients send);
//  - a range of text (its extents) is cut to the text: the bridge's work follows the span asked for.
// Every call is answered, at once: a call refused, or one the bridge declines, as a method the object
// does not offer (a call to an object that is gone as a path without one); the application's id
// written, which the bridge takes without an answer, with an empty one; a caller that asked for no
// answer gets none.
// What a call may change once it passes is the gate's to decide (AccessibleGate).
#include <QList>
#include <QString>

namespace accessibility {

// What the guard hands on to Qt's bridge (its tables): each method with the D-Bus signature of the
// arguments it takes, and each property, read or written through org.freedesktop.DBus.Properties.
struct GuardedMethod {
    QString interface;
    QString member;
    QString signature;
};
struct GuardedProperty {
    QString interface;
    QString name;
    bool writable;
};
QList<GuardedMethod> MethodsHandedOn();
QList<GuardedProperty> PropertiesHandedOn();

// Puts the guard at the bridge's place on the bus: now if the bridge's connection is there (in front
// of the bridge if the bridge is there already), and each time the bridge is switched on (at start,
// when a screen reader starts), before the bridge can put itself there, so no call reaches the bridge
// past the guard at any moment. Called at start before the event loop first turns, and by every
// install of the program's interfaces; once is enough.
void InstallAccessibleBusGuard();

} // namespace accessibility
