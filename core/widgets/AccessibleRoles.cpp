#include "core/widgets/AccessibleRoles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace widgets {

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

// A list (combo box) as Qt's own interface answers it, and with the text interface, which tells the
// entry shown: a screen reader reads the value of a list that cannot be edited from its text (Qt's
// bridge offers no selection a reader could read it from); an editable list is read from its line.
// Named by its own name or by the caption it is the buddy of, never by its entry.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !combo()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The list that drops down, then the line of an editable list.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QLineEdit* line = combo()->isEditable() ? combo()->lineEdit() : nullptr;
            line && line->rect().contains(line->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    // Press and Show menu open the list, or close it when it is open, as Qt's own interface does.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& name) const override {
        if (name == showMenuAction() || name == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QString();
    }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // ---- the text interface: the entry shown, read only
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return QString();
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const { return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText(); }
};

// By class, for every widget Qt asks about: a name is asked for each class from the widget's own up
// to QWidget, so "QFrame" is reached only by frames no more special class answered (the program's
// panels and plain frames; labels, scroll areas and stacks keep their own), and "QWidget" only by
// plain widgets (the forms, the main window among them). A dialog stays a dialog (Qt's own).
QAccessibleInterface* roleAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox")) {
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new ListAccessible(combo);
    } else if (className == QLatin1String("QMainWindow")) {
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
    static const bool installed = (QAccessible::installFactory(roleAccessible), true);
    Q_UNUSED(installed);
}

} // namespace widgets
