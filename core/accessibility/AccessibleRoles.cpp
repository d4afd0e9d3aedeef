#include "core/accessibility/AccessibleRoles.h"

#include "core/accessibility/AccessibleGate.h"
#include "core/accessibility/InputAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace accessibility {

namespace {

// A window the program shows, or a container inside one. Asked each time: a form is a window of
// its own, then a part of the dialog host of its modal run, then a window again, and Qt keeps the
// interface it first made for a widget. A window tells whether it is active (QAccessibleWidget
// does), which is what a screen reader checks before it reads a focus change inside it.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role inside) : QAccessibleWidget(widget, inside), m_inside(inside) {}

    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : m_inside; }

private:
    QAccessible::Role m_inside;
};

// By class, for every widget Qt asks about: a name is asked for each class from the widget's own up
// to QWidget, so "QFrame" is reached only by frames no more special class answered (the program's
// panels and plain frames; labels, scroll areas and stacks keep their own), and "QWidget" only by
// plain widgets (the forms, the main window among them). A dialog stays a dialog (Qt's own).
QAccessibleInterface* roleAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QMainWindow")) {
        // A main window put inside a dialog (Qt's print preview does so) is a part of the dialog;
        // one that is a window keeps Qt's own interface.
        if (auto* inner = qobject_cast<QWidget*>(object); inner && !inner->isWindow())
            return new ContainerAccessible(inner, QAccessible::Pane);
    } else if (className == QLatin1String("QFrame")) {
        if (auto* frame = qobject_cast<QWidget*>(object))
            return new ContainerAccessible(frame, QAccessible::Pane);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            return new ContainerAccessible(widget, QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    InstallInputAccessibility();   // the lists and controls inside the windows
    static const bool installed = (QAccessible::installFactory(roleAccessible), RaiseAccessibleGate(), true);
    Q_UNUSED(installed);
}

} // namespace accessibility
