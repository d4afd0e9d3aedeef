#include "core/accessibility/AccessibleBusGuard.h"

#include "core/accessibility/QtAccessibilityBridge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace accessibility {

namespace {

// Where Qt's bridge answers for every accessible object.
const QLatin1StringView kObjectsPath("/org/a11y/atspi/accessible");
const QLatin1StringView kRootPath("/org/a11y/atspi/accessible/root");
const QLatin1StringView kNullPath("/org/a11y/atspi/null");

const QLatin1StringView kAccessible("org.a11y.atspi.Accessible");
const QLatin1StringView kAction("org.a11y.atspi.Action");
const QLatin1StringView kApplication("org.a11y.atspi.Application");
const QLatin1StringView kComponent("org.a11y.atspi.Component");
const QLatin1StringView kEditableText("org.a11y.atspi.EditableText");
const QLatin1StringView kTable("org.a11y.atspi.Table");
const QLatin1StringView kText("org.a11y.atspi.Text");
const QLatin1StringView kValue("org.a11y.atspi.Value");
const QLatin1StringView kProperties("org.freedesktop.DBus.Properties");
const QLatin1StringView kIntrospectable("org.freedesktop.DBus.Introspectable");

// The methods Qt 6.4's bridge answers (as it lists them when introspected, and GetInterfaces, which it
// answers without listing it), with the arguments each takes (D-Bus signatures), less two held back:
//  - the text's bounded ranges: the bridge cannot write its answer, and the caller would wait in vain;
//  - the value's SetCurrentValue as a method: the bridge reads the value from a third argument, which
//    only the properties' Set has.
// These tables and the properties' below are that bridge's: another Qt asks them to be read against its
// bridge's methods and their handling again. core_accessible_bus_on_x compares them with what the
// installed bridge lists and fails on any method or property added, changed or gone.
struct Method {
    QLatin1StringView interface;
    const char* member;
    const char* signature;
};
const Method kMethods[] = {
    {kAccessible, "GetChildAtIndex", "i"},
    {kAccessible, "GetChildren", ""},
    {kAccessible, "GetIndexInParent", ""},
    {kAccessible, "GetRelationSet", ""},
    {kAccessible, "GetRole", ""},
    {kAccessible, "GetRoleName", ""},
    {kAccessible, "GetLocalizedRoleName", ""},
    {kAccessible, "GetState", ""},
    {kAccessible, "GetAttributes", ""},
    {kAccessible, "GetApplication", ""},
    {kAccessible, "GetInterfaces", ""},
    {kAction, "GetDescription", "i"},
    {kAction, "GetName", "i"},
    {kAction, "GetKeyBinding", "i"},
    {kAction, "GetActions", ""},
    {kAction, "DoAction", "i"},
    {kApplication, "GetLocale", "u"},
    {kApplication, "GetApplicationBusAddress", ""},
    {kComponent, "Contains", "iiu"},
    {kComponent, "GetAccessibleAtPoint", "iiu"},
    {kComponent, "GetExtents", "u"},
    {kComponent, "GetPosition", "u"},
    {kComponent, "GetSize", ""},
    {kComponent, "GetLayer", ""},
    {kComponent, "GetMDIZOrder", ""},
    {kComponent, "GrabFocus", ""},
    {kComponent, "GetAlpha", ""},
    {kComponent, "SetExtents", "iiiiu"},
    {kComponent, "SetPosition", "iiu"},
    {kComponent, "SetSize", "ii"},
    {kEditableText, "SetTextContents", "s"},
    {kEditableText, "InsertText", "isi"},
    {kEditableText, "CopyText", "ii"},
    {kEditableText, "CutText", "ii"},
    {kEditableText, "DeleteText", "ii"},
    {kEditableText, "PasteText", "i"},
    {kTable, "GetAccessibleAt", "ii"},
    {kTable, "GetIndexAt", "ii"},
    {kTable, "GetRowAtIndex", "i"},
    {kTable, "GetColumnAtIndex", "i"},
    {kTable, "GetRowDescription", "i"},
    {kTable, "GetColumnDescription", "i"},
    {kTable, "GetRowExtentAt", "ii"},
    {kTable, "GetColumnExtentAt", "ii"},
    {kTable, "GetRowHeader", "i"},
    {kTable, "GetColumnHeader", "i"},
    {kTable, "GetSelectedRows", ""},
    {kTable, "GetSelectedColumns", ""},
    {kTable, "IsRowSelected", "i"},
    {kTable, "IsColumnSelected", "i"},
    {kTable, "IsSelected", "ii"},
    {kTable, "AddRowSelection", "i"},
    {kTable, "AddColumnSelection", "i"},
    {kTable, "RemoveRowSelection", "i"},
    {kTable, "RemoveColumnSelection", "i"},
    {kTable, "GetRowColumnExtentsAtIndex", "i"},
    {kText, "GetText", "ii"},
    {kText, "SetCaretOffset", "i"},
    {kText, "GetTextBeforeOffset", "iu"},
    {kText, "GetTextAtOffset", "iu"},
    {kText, "GetTextAfterOffset", "iu"},
    {kText, "GetCharacterAtOffset", "i"},
    {kText, "GetAttributeValue", "is"},
    {kText, "GetAttributes", "i"},
    {kText, "GetDefaultAttributes", ""},
    {kText, "GetCharacterExtents", "iu"},
    {kText, "GetOffsetAtPoint", "iiu"},
    {kText, "GetNSelections", ""},
    {kText, "GetSelection", "i"},
    {kText, "AddSelection", "ii"},
    {kText, "RemoveSelection", "i"},
    {kText, "SetSelection", "iii"},
    {kText, "GetRangeExtents", "iiu"},
    {kText, "GetAttributeRun", "ib"},
    {kText, "GetDefaultAttributeSet", ""},
};

// The properties the bridge answers; the writable ones take a number. A property is also answered
// when asked for by its reading method with no arguments (GetNRows for NRows).
struct Property {
    QLatin1StringView interface;
    const char* name;
    bool writable;
};
const Property kPropertyList[] = {
    {kAccessible, "Name", false},
    {kAccessible, "Description", false},
    {kAccessible, "Parent", false},
    {kAccessible, "ChildCount", false},
    {kAction, "NActions", false},
    {kApplication, "ToolkitName", false},
    {kApplication, "Version", false},
    {kApplication, "Id", true},
    {kTable, "NRows", false},
    {kTable, "NColumns", false},
    {kTable, "Caption", false},
    {kTable, "Summary", false},
    {kTable, "NSelectedRows", false},
    {kTable, "NSelectedColumns", false},
    {kText, "CharacterCount", false},
    {kText, "CaretOffset", false},
    {kValue, "MinimumValue", false},
    {kValue, "MaximumValue", false},
    {kValue, "MinimumIncrement", false},
    {kValue, "CurrentValue", true},
};

bool KnownMethod(const QString& interface, const QString& member, const QString& signature) {
    return std::any_of(std::begin(kMethods), std::end(kMethods), [&](const Method& m) {
               return interface == m.interface && member == QLatin1StringView(m.member) &&
                      signature == QLatin1StringView(m.signature);
           }) ||
           (signature.isEmpty() && member.startsWith(QLatin1StringView("Get")) &&
            std::any_of(std::begin(kPropertyList), std::end(kPropertyList), [&](const Property& p) {
                return interface == p.interface && QStringView(member).mid(3) == QLatin1StringView(p.name);
            }));
}

const Property* KnownProperty(const QString& interface, const QString& name) {
    const auto* found = std::find_if(std::begin(kPropertyList), std::end(kPropertyList), [&](const Property& p) {
        return interface == p.interface && name == QLatin1StringView(p.name);
    });
    return found == std::end(kPropertyList) ? nullptr : found;
}

bool IsNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Whether the object offers what a call of `interface` needs: the bridge uses the object's text,
// value or table interface for such a call without asking whether it has one.
bool Offers(QAccessibleInterface* object, const QString& interface) {
    if (interface == kText)
        return object->textInterface();
    if (interface == kEditableText)
        return object->editableTextInterface() && object->textInterface();
    if (interface == kValue)
        return object->valueInterface();
    if (interface == kTable)
        return object->tableInterface();
    return true;
}

// The object a path names, found as the bridge finds it: the application, or an object by its id.
QAccessibleInterface* ObjectAt(const QString& path) {
    if (path == kRootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    if (!path.startsWith(QString(kObjectsPath) + u'/'))
        return nullptr;
    bool number = false;
    const QAccessible::Id id = QStringView(path).mid(kObjectsPath.size() + 1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// Whether the table has a cell at the row and column.
bool HasCell(QAccessibleTableInterface* table, int row, int column) {
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return false;
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell && cell->tableCellInterface();
}

int IntArgument(const QDBusMessage& call, int index) { return call.arguments().at(index).toInt(); }

// The guard's own answer to a call; none to a caller that asked for none.
void Answer(const QDBusConnection& bus, const QDBusMessage& call, const QDBusMessage& answer) {
    if (call.isReplyRequired())
        bus.send(answer);
}

// A refused call is answered as QtDBus answers a method the object does not offer, in its words: the
// object is there, and a client must not take it for gone.
void Refuse(const QDBusConnection& bus, const QDBusMessage& call) {
    const QString in = call.interface().isEmpty() ? QStringLiteral("any interface")
                                                  : QStringLiteral("interface '%1'").arg(call.interface());
    Answer(bus, call,
           call.createErrorReply(QDBusError::UnknownMethod,
                                 QStringLiteral("No such method '%1' in %2 at object path '%3' (signature '%4')")
                                     .arg(call.member(), in, call.path(), call.signature())));
}

// A call to an object that is gone, answered as QtDBus answers a path with no object.
void AnswerGone(const QDBusConnection& bus, const QDBusMessage& call) {
    Answer(bus, call,
           call.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No such object path '%1'").arg(call.path())));
}

// The span of a range call cut to the text: the bridge asks the text for every offset of the span
// one by one, so a span far past the text (to INT_MAX, from INT_MIN) would keep the program busy for
// minutes, and one to INT_MAX never ends. -1 as the end is the text's end, as the bus defines it.
QDBusMessage SpanWithinText(const QDBusMessage& call, QAccessibleTextInterface* text) {
    const int count = text->characterCount();
    QList<QVariant> args = call.arguments();
    const int end = args.at(1).toInt();
    args[0] = std::clamp(args.at(0).toInt(), 0, count);
    args[1] = end == -1 ? count : std::clamp(end, 0, count);
    QDBusMessage within = call;
    within.setArguments(args);
    return within;
}

// A reference to no object, as the bus writes it.
QVariant NoObject(const QDBusConnection& bus) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(kNullPath);
    reference.endStructure();
    return QVariant::fromValue(reference);
}

// Answers a table question about a cell that is not there as the bridge answers the others (no,
// -1, no object), where the bridge would use the cell it did not get. True when answered.
bool AnswerNoCell(QAccessibleTableInterface* table, const QString& member, const QDBusMessage& call,
                  const QDBusConnection& bus) {
    if (member == QLatin1StringView("IsSelected") || member == QLatin1StringView("GetRowExtentAt") ||
        member == QLatin1StringView("GetColumnExtentAt")) {
        if (HasCell(table, IntArgument(call, 0), IntArgument(call, 1)))
            return false;
        Answer(bus, call, member == QLatin1StringView("IsSelected") ? call.createReply(false) : call.createReply(-1));
        return true;
    }
    if (member == QLatin1StringView("GetRowHeader")) {
        if (HasCell(table, IntArgument(call, 0), 0))
            return false;
        Answer(bus, call, call.createReply(NoObject(bus)));
        return true;
    }
    if (member == QLatin1StringView("GetRowColumnExtentsAtIndex")) {
        const int index = IntArgument(call, 0), columns = table->columnCount();
        if (columns <= 0 || HasCell(table, index / columns, index % columns))
            return false;
        Answer(bus, call, call.createReply(QVariantList{false, -1, -1, -1, -1, false}));
        return true;
    }
    if (member == QLatin1StringView("GetRowAtIndex") && table->columnCount() <= 0) {
        // The bridge would divide by the number of columns to tell a row header's row.
        Answer(bus, call, call.createReply(-1));
        return true;
    }
    return false;
}

// The one object the bus's calls for every accessible object are sent to. It answers every call: what
// it hands on the bridge answers, what it refuses or the bridge declines it answers as a method the
// object does not offer.
class BusGuard : public QDBusVirtualObject {
public:
    QString introspect(const QString& path) const override {
        QDBusVirtualObject* bridge = QtAccessibilityBridgeAnswerer();
        return bridge ? bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        if (call.type() != QDBusMessage::MethodCallMessage)
            return false;
        // Introspection QtDBus answers from introspect() above.
        if (call.interface() == kIntrospectable ||
            (call.interface().isEmpty() && call.member() == QLatin1StringView("Introspect")))
            return false;
        QAccessibleInterface* object = ObjectAt(call.path());
        if (!object || !object->isValid())
            AnswerGone(bus, call);
        else if (!Hand(object, call, bus))
            Refuse(bus, call);
        return true;
    }

private:
    // The bridge's answerer, made as the bridge is switched on, right after the guard took its place.
    QDBusVirtualObject* bridge() {
        if (!m_bridge)
            m_bridge = QtAccessibilityBridgeAnswerer();
        return m_bridge;
    }

    // Hands the call on to the bridge, or answers it here, if it is one the bridge can answer; false
    // when it is refused.
    bool Hand(QAccessibleInterface* object, const QDBusMessage& call, const QDBusConnection& bus) {
        QString interface = call.interface();
        QString member = call.member();
        const QString signature = call.signature();
        if (interface == kProperties) {
            // The bridge takes a property's interface and name from the first two arguments, and a
            // value written from the third.
            const QList<QVariant> args = call.arguments();
            const bool get = member == QLatin1StringView("Get") && signature == QLatin1StringView("ss");
            const bool set = member == QLatin1StringView("Set") && signature == QLatin1StringView("ssv");
            if (!get && !set)
                return false;
            interface = args.at(0).toString();
            const Property* property = KnownProperty(interface, args.at(1).toString());
            if (!property || (set && !(property->writable && IsNumber(args.at(2).value<QDBusVariant>().variant()))))
                return false;
            member = QString(get ? QLatin1StringView("Get") : QLatin1StringView("Set")) + args.at(1).toString();
        } else if (!KnownMethod(interface, member, signature)) {
            return false;
        }
        QDBusVirtualObject* answerer = bridge();
        if (!answerer || !Offers(object, interface))
            return false;
        if (interface == kTable && AnswerNoCell(object->tableInterface(), member, call, bus))
            return true;
        QDBusMessage handed = call;
        if (interface == kEditableText && member == QLatin1StringView("InsertText")) {
            // The bridge cuts or pads the text to the length given: a length that is not the text's
            // (bytes, or -1 for all of it) would pad it with whatever lies in memory.
            const QList<QVariant> args = call.arguments();
            const QString text = args.at(1).toString();
            const int length = args.at(2).toInt();
            if (length < 0 || length > text.size())
                handed.setArguments({args.at(0), text, int(text.size())});
        } else if (interface == kText && member == QLatin1StringView("GetRangeExtents")) {
            handed = SpanWithinText(call, object->textInterface());
        }
        // The bridge answers each call itself: one whose caller asked for no answer it is given no
        // connection to answer on.
        if (!answerer->handleMessage(handed, call.isReplyRequired() ? bus : QDBusConnection(QString())))
            return false;
        // The bridge takes the application's id written and sends no answer: the caller would wait
        // for one until its time ran out.
        if (member == QLatin1StringView("SetId"))
            Answer(bus, call, call.createReply());
        return true;
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

QPointer<BusGuard> guard;

// Puts the guard at the bridge's place on the bridge's connection: before the bridge takes it, so no
// call ever reaches the bridge past the guard (QtDBus hands a call to the object at its path as the
// call arrives), or in front of a bridge that is there already.
void PlaceGuard() {
    QDBusConnection bus = QtAccessibilityBridgeConnection();
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(kObjectsPath);
    if (registered && registered == guard)
        return;
    if (!guard)
        guard = new BusGuard;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (bridge)
        bus.unregisterObject(kObjectsPath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(kObjectsPath, guard, QDBusConnection::SubPath) && bridge)
        bus.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
}

// The bridge tells it is switched on (at start, when a screen reader starts, when it comes on again)
// before it makes its answerer and puts it on the bus: the guard takes the place first.
class BridgeWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            PlaceGuard();
    }
};

} // namespace

QList<GuardedMethod> MethodsHandedOn() {
    QList<GuardedMethod> out;
    for (const Method& m : kMethods)
        out.append({QString(m.interface), QString::fromLatin1(m.member), QString::fromLatin1(m.signature)});
    return out;
}

QList<GuardedProperty> PropertiesHandedOn() {
    QList<GuardedProperty> out;
    for (const Property& p : kPropertyList)
        out.append({QString(p.interface), QString::fromLatin1(p.name), p.writable});
    return out;
}

void InstallAccessibleBusGuard() {
    // Kept to the end of the process: Qt tells its observers the bridge went off as it ends, after
    // the program's statics are gone.
    static const bool installed = [] {
        QAccessible::installActivationObserver(new BridgeWatch);
        return true;
    }();
    Q_UNUSED(installed);
    PlaceGuard();
}

} // namespace accessibility
