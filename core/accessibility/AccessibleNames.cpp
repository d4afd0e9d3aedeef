#include "core/accessibility/AccessibleNames.h"

#include "core/accessibility/InputAccessible.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace accessibility {

namespace {

QString LabelText(const QWidget* label) {
    const auto* l = qobject_cast<const QLabel*>(label);
    if (!l || l->isHidden())
        return QString();
    return CaptionWithoutMnemonic(l->text()).trimmed();
}

// The layout that holds `control` as one of its own items, searched from `layout` down.
QLayout* HoldingLayout(QLayout* layout, const QWidget* control) {
    if (!layout)
        return nullptr;
    if (layout->indexOf(const_cast<QWidget*>(control)) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            if (QLayout* found = HoldingLayout(inner, control))
                return found;
    return nullptr;
}

// What stands just before the item at `index` in `layout`'s row, read in the row's order (a
// right-to-left row still has its caption first): a widget, or null with `ended` set where the item
// is the first of a row that says so (a form layout's field, a grid's first column) or the layout is
// no row at all (a column).
const QWidget* BeforeInRow(QLayout* layout, int index, bool& ended) {
    ended = true;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        if (role != QFormLayout::FieldRole)
            return nullptr;
        QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        return label ? label->widget() : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget() && !item->widget()->isHidden())
                return item->widget();
        return nullptr;
    }
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (!box || (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
        return nullptr;
    for (int i = index - 1; i >= 0; --i)
        if (QWidget* w = box->itemAt(i)->widget(); w && !w->isHidden())
            return w;
    ended = false;   // first in its row box: what stands before the box stands before it
    return nullptr;
}

} // namespace

QString CaptionBeside(const QWidget* control) {
    if (!control)
        return QString();
    // The line of a list or spin box stands in for it and is no stop of its own: the control says its
    // caption. Named too, an empty line would be read by its name as the control's value.
    if (control->focusProxy())
        return QString();
    QWidget* parent = control->parentWidget();
    for (const QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            if (const QString text = LabelText(label); !text.isEmpty())
                return text;
    if (!parent)
        return QString();
    QLayout* layout = HoldingLayout(parent->layout(), control);
    int index = layout ? layout->indexOf(const_cast<QWidget*>(control)) : -1;
    while (layout && index >= 0) {
        bool ended = true;
        if (const QWidget* before = BeforeInRow(layout, index, ended))
            return LabelText(before);
        if (ended)
            break;
        // A row box nested in another layout (Qt's file dialog puts "Look in" and its buttons in
        // one box beside the caption).
        QLayout* outer = qobject_cast<QLayout*>(layout->parent());
        index = outer ? outer->indexOf(layout) : -1;
        layout = outer;
    }
    return QString();
}

} // namespace accessibility
