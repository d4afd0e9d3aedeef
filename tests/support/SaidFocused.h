#pragma once
// What says it is focused in a window, walked as a screen reader walks it (a reader started anew finds
// the focus so): every accessible object, children of children, a view's cells and headers included.
// Only the control with the keys may say so, and of a view with the keys (an editor open in one of
// its cells counts) its current item, of a tab bar with them its current tab.
#include "support/WindowKeys.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <string>

namespace testsupport {

// "<role> <name> of <widget>", for messages.
inline QString DescribeAccessible(QAccessibleInterface* a) {
    QAccessibleInterface* up = a;
    for (int i = 0; up && !up->object() && i < 4; ++i)
        up = up->parent();
    const auto* widget = up ? qobject_cast<QWidget*>(up->object()) : nullptr;
    return QStringLiteral("role 0x%1 \"%2\"").arg(int(a->role()), 0, 16).arg(a->text(QAccessible::Name)) +
           (up == a ? QStringLiteral(" ") : QStringLiteral(" in ")) + Describe(widget);
}

struct Walked {
    QList<QAccessibleInterface*> focused;   // the objects that say they are focused
    QList<QObject*> gone;                   // the objects with a child that is gone
};

inline void WalkForFocused(QAccessibleInterface* a, Walked& out, int depth = 0) {
    if (!a || !a->isValid() || depth > 40)
        return;
    if (a->state().focused)
        out.focused << a;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* child = a->child(i);
        if (child && !child->isValid())
            out.gone << a->object();
        WalkForFocused(child, out, depth + 1);
    }
}

// The view whose cells the keys are in: the focus widget's, or the view an editor open in one of its
// cells belongs to.
inline QAbstractItemView* ViewWithTheKeys() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view;
    return nullptr;
}

// Whether `a` is the current item of `view`: the cell a reader is told as the view's focus, found
// where the item lies on screen (a tree numbers its rows as it shows them).
inline bool IsCurrentItem(QAccessibleInterface* a, QAbstractItemView* view) {
    QAccessibleTableCellInterface* cell = a->tableCellInterface();
    QAccessibleInterface* table = cell ? cell->table() : nullptr;
    if (!table || table->object() != view || !view->currentIndex().isValid())
        return false;
    QRect item = view->visualRect(view->currentIndex());
    if (!item.isNull())
        item.translate(view->viewport()->mapToGlobal(QPoint(0, 0)));
    return a->rect() == item;
}

// Whether `a` is the current tab of a tab bar with the keys.
inline bool IsCurrentTabWithTheKeys(QAccessibleInterface* a) {
    auto* tabs = qobject_cast<QTabBar*>(QApplication::focusWidget());
    QAccessibleInterface* bar = a->parent();
    if (!tabs || a->role() != QAccessible::PageTab || !bar || bar->object() != tabs)
        return false;
    const QRect tab = tabs->tabRect(tabs->currentIndex());
    return a->rect() == QRect(tabs->mapToGlobal(tab.topLeft()), tab.size());
}

// Checks that in `window` exactly the focus widget says it is focused, and, in a view with the keys,
// its current item (in a tab bar with them, its current tab); `where` names the step for messages.
inline void ExpectOnlyTheKeysSayFocused(QWidget* window, const std::string& where) {
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && keys->window() == window) << where << ": the keys are not in the window but in "
                                                  << Describe(keys).toStdString();
    QAbstractItemView* view = ViewWithTheKeys();
    bool itemSaid = false;
    Walked walked;
    WalkForFocused(QAccessible::queryAccessibleInterface(window), walked);
    for (QAccessibleInterface* a : walked.focused) {
        if (view && IsCurrentItem(a, view))
            itemSaid = true;
        else if (a->object() != keys && !IsCurrentTabWithTheKeys(a))
            ADD_FAILURE() << where << ": " << DescribeAccessible(a).toStdString() << " says it is focused; the keys are in "
                          << Describe(keys).toStdString();
    }
    // Asked itself: a cell's editor is no child of its view's.
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(keys);
    EXPECT_TRUE(own && own->state().focused) << where << ": " << Describe(keys).toStdString()
                                             << " has the keys and does not say so";
    // Qt keeps a view's cells in step with its rows only while a platform bridge is on (on an X server
    // with the accessibility bus); without one (offscreen) a view whose rows were read anew answers
    // with cells that are gone, and its current item is not found among them.
    const bool viewInStep = QAccessible::isActive() || !walked.gone.contains(view);
    if (view && view->currentIndex().isValid() && viewInStep) {
        EXPECT_TRUE(itemSaid) << where << ": the current item of " << Describe(view).toStdString()
                              << " does not say it is focused";
    }
}

} // namespace testsupport
