#pragma once
// What a user sees of a window's controls and where the keys go, as one list of lines: two states
// compared tell whether anything in the window changed. And every accessible object below a window
// (its controls, their lines and popups, the cells of its tables), with everything a screen reader
// can ask of one to change.
#include "core/widgets/RichEditNew.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <QHash>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace testsupport {

inline QStringList WindowState(const QWidget* window) {
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;   // a list's popup, made when first asked for: the list tells whether it is open
        QString what;
        if (const auto* field = qobject_cast<const TRichEdit*>(w)) {
            what = field->text();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            what = line->text() + QStringLiteral(" @%1 [%2]").arg(line->cursorPosition()).arg(line->selectedText());
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            what = list->currentText() + (list->view()->isVisible() ? QStringLiteral(" open") : QString());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->isCheckable())
                continue;
            what = button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            if (!view->selectionModel())
                continue;
            QStringList s;
            for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
                s << QStringLiteral("%1/%2").arg(i.row()).arg(i.column());
            s.sort();
            what = s.join(u' ') + QStringLiteral(" current %1/%2").arg(view->currentIndex().row()).arg(view->currentIndex().column());
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
            what = memo->toPlainText() + QStringLiteral(" @%1").arg(memo->textCursor().position());
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            what = rich->toPlainText() + QStringLiteral(" @%1").arg(rich->textCursor().position());
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
            what = spin->text();
        } else {
            continue;
        }
        out << QStringLiteral("%1 %2: %3").arg(QLatin1String(w->metaObject()->className()), w->objectName(), what);
    }
    const QWidget* focus = QApplication::focusWidget();
    out << QStringLiteral("focus: %1 %2").arg(focus ? QLatin1String(focus->metaObject()->className()) : QLatin1String("none"),
                                               focus ? focus->objectName() : QString());
    return out;
}

// Every accessible object below `a`, itself included.
inline void CollectAccessible(QAccessibleInterface* a, QList<QAccessibleInterface*>& out, int depth = 0) {
    if (!a || depth > 12 || out.contains(a))
        return;
    out << a;
    for (int i = 0; i < a->childCount(); ++i)
        CollectAccessible(a->child(i), out, depth + 1);
}

// Everything a screen reader can ask `a` to change: the actions it offered while it could be worked,
// its text, caret, selection, value and rows.
inline void TryEverything(QAccessibleInterface* a, const QStringList& actions) {
    if (QAccessibleActionInterface* act = a->actionInterface())
        for (const QString& name : actions)
            act->doAction(name);
    a->setText(QAccessible::Value, QStringLiteral("7"));
    if (QAccessibleEditableTextInterface* e = a->editableTextInterface()) {
        e->insertText(0, QStringLiteral("7"));
        e->deleteText(0, 1);
        e->replaceText(0, 1, QStringLiteral("8"));
    }
    if (QAccessibleTextInterface* t = a->textInterface()) {
        t->setCursorPosition(0);
        t->setSelection(0, 0, 1);
        t->addSelection(0, 1);
        t->removeSelection(0);
    }
    if (QAccessibleValueInterface* v = a->valueInterface())
        v->setCurrentValue(v->maximumValue());
    if (QAccessibleTableInterface* t = a->tableInterface()) {
        t->selectRow(1);
        t->selectColumn(1);
        t->unselectRow(0);
    }
}

// Every accessible object below a window, with the actions each offered while the window was free.
struct Offered {
    QList<QAccessibleInterface*> objects;
    QHash<QAccessibleInterface*, QStringList> actions;
};

inline Offered OfferedBy(QWidget* window) {
    Offered offered;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), offered.objects);
    for (QAccessibleInterface* a : offered.objects)
        if (a->actionInterface())
            offered.actions[a] = a->actionInterface()->actionNames();
    return offered;
}

// With a modal window over `window`: no object offers an action, and everything asked of each (the
// actions it offered, text, caret, selection, value, rows) leaves the window as it was.
inline void ExpectNothingTakenBehindAModalWindow(QWidget* window, const Offered& offered) {
    // On a window system the modal window takes the keyboard in its own time, and the focus inside the
    // window beneath goes only then (Qt counts a window active while the window it stands over is).
    if (const QWidget* modal = QApplication::activeModalWidget())
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == modal->windowHandle(); }, 5000))
            << "the modal window never took the keyboard";
    const QStringList before = WindowState(window);
    for (QAccessibleInterface* a : offered.objects) {
        if (!a->isValid())
            continue;
        SCOPED_TRACE(a->text(QAccessible::Name).toStdString() + " role " + std::to_string(int(a->role())));
        if (QAccessibleActionInterface* act = a->actionInterface())
            EXPECT_TRUE(act->actionNames().isEmpty()) << act->actionNames().join(u',').toStdString();
        TryEverything(a, offered.actions.value(a));
    }
    QTest::qWait(150);   // what was queued has run, and a push button's press would have ended
    EXPECT_EQ(WindowState(window), before);
}

// Every item below `parent`, as shown and as an edit would find it.
inline void AddItems(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& out, int depth = 0) {
    for (int r = 0; r < model->rowCount(parent); ++r) {
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex i = model->index(r, c, parent);
            out << QStringLiteral("  %1/%2 %3 | %4").arg(r).arg(c).arg(i.data(Qt::DisplayRole).toString(), i.data(Qt::EditRole).toString());
        }
        if (depth < 3)
            AddItems(model, model->index(r, 0, parent), out, depth + 1);
    }
}

// The text a control shows, and whether a hand types into it (a line, memo, field or spin box not
// read-only, an editable list); nothing for a control without a text.
struct ShownText {
    QString text;
    bool typed = false;
};
inline std::optional<ShownText> TextOf(const QWidget* w) {
    if (const auto* field = qobject_cast<const TRichEdit*>(w))
        return ShownText{field->text(), !field->isReadOnly()};
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return ShownText{line->text(), !line->isReadOnly()};
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return ShownText{memo->toPlainText(), !memo->isReadOnly()};
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return ShownText{rich->toPlainText(), !rich->isReadOnly()};
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return ShownText{spin->text(), !spin->isReadOnly()};
    if (const auto* list = qobject_cast<const QComboBox*>(w))
        return ShownText{list->currentText(), list->isEditable()};
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return ShownText{label->text()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return ShownText{button->text()};
    return std::nullopt;
}

// What a window holds that no hand types into: every cell of its tables, trees and lists, and the text
// of its labels, buttons, lists that cannot be edited, and read-only lines, memos, fields and spin boxes.
inline QStringList HeldBeyondTyping(const QWidget* window) {
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        const QString name = QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            out << name;
            AddItems(view->model(), view->rootIndex(), out);
        } else if (const std::optional<ShownText> shown = TextOf(w); shown && !shown->typed) {
            out << name + QStringLiteral(": ") + shown->text;
        }
    }
    return out;
}

// Every edit a screen reader's bridge may make of an object, whether it offers editing or not: the
// editable-text calls, and what Qt's bridge does with them where none is offered (a cell, a label):
// the whole text it made from the object's text (`text` inserted, set, a character deleted) set as
// its value; a text set under another name (a cell sets its data whatever the name); a value just
// outside the range the object states.
inline void SendEveryEdit(QAccessibleInterface* a, const QString& text) {
    QAccessibleTextInterface* t = a->textInterface();
    const QString whole = t ? t->text(0, t->characterCount()) : a->text(QAccessible::Value);
    if (QAccessibleEditableTextInterface* e = a->editableTextInterface()) {
        e->insertText(0, text);
        e->replaceText(0, int(whole.size()), text);
        e->deleteText(0, 1);
    }
    for (const QString& value : {text + whole, text, whole.mid(1)})
        a->setText(QAccessible::Value, value);
    a->setText(QAccessible::Name, text);
    if (QAccessibleValueInterface* v = a->valueInterface()) {
        v->setCurrentValue(v->maximumValue().toDouble() + 1);
        v->setCurrentValue(v->minimumValue().toDouble() - 1);
    }
}

// Every edit call sent to every accessible object below `window`, the program's and Qt's, cells
// included, offering editing or not: nothing changes that no hand types into.
inline void ExpectEditsOnlyWhereAHandTypes(QWidget* window) {
    QList<QAccessibleInterface*> objects;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), objects);
    const QStringList before = HeldBeyondTyping(window);
    for (QAccessibleInterface* a : objects)
        if (a->isValid())
            SendEveryEdit(a, QStringLiteral("Z"));
    QTest::qWait(1);   // what was queued has run
    EXPECT_EQ(HeldBeyondTyping(window), before);
}

} // namespace testsupport
