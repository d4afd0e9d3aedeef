#pragma once
// The stops a screen reader lands on in a window that it would read without a name: every list,
// editable or read-only text, table, tree, list view, spin box and button shown in the window's
// accessible tree (walked as a reader walks it, through child(i)), named by nothing.
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline bool IsNamedStop(QAccessible::Role role) {
    switch (role) {
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::SpinBox:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
        return true;
    default:
        return false;
    }
}

inline void CollectUnnamedStops(QAccessibleInterface* a, const QString& path, QStringList& out, int& stops,
                                int depth = 0) {
    if (!a || !a->isValid() || depth > 40 || a->state().invisible)
        return;
    const QAccessible::Role role = a->role();
    // A label's text is its name: an empty label is no stop. Read-only text counts where it offers
    // its text (a path a form shows).
    const bool label = qobject_cast<QLabel*>(a->object()) != nullptr;
    // A list's or spin box's line stands in for it: the reader lands on the control, named there.
    const auto* widget = qobject_cast<QWidget*>(a->object());
    const bool standIn = widget && widget->focusProxy();
    const bool stop = IsNamedStop(role) && !label && !standIn && (role != QAccessible::StaticText || a->textInterface());
    const QString here = path + QLatin1Char('/') +
                         (a->object() ? a->object()->metaObject()->className() + QStringLiteral(":") +
                                            a->object()->objectName()
                                      : QStringLiteral("?")) +
                         QStringLiteral("(role 0x%1)").arg(int(role), 0, 16);
    stops += stop ? 1 : 0;
    if (stop && a->text(QAccessible::Name).trimmed().isEmpty())
        out << here;
    // The rows and cells of a view are its items, read by their texts.
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List)
        return;
    for (int i = 0; i < a->childCount(); ++i)
        CollectUnnamedStops(a->child(i), here, out, stops, depth + 1);
}

// Empty when every such stop of `window` has a name; a window not shown, or showing none, is told
// as such (a reader lands on nothing there, so nothing would be checked).
inline QStringList UnnamedStops(QWidget* window) {
    QStringList out;
    int stops = 0;
    CollectUnnamedStops(QAccessible::queryAccessibleInterface(window), QString(), out, stops);
    if (stops == 0)
        out << QStringLiteral("no stop shown in ") + window->objectName();
    return out;
}

// The name a screen reader reads for `control`.
inline QString SpokenName(QObject* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace testsupport
