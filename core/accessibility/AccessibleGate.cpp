#include "core/accessibility/AccessibleGate.h"

#include "core/accessibility/AccessibleBusGuard.h"
#include "core/accessibility/AccessibleEvents.h"
#include "core/accessibility/InputAccessible.h"
#include "core/accessibility/TextBoundaries.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace accessibility {

namespace {

// Set while the gate has the interface it stands over made (by the program's factories or Qt's).
bool makingInner = false;

// The widget whose window decides whether `iface` can be worked: its own, or for a part without an
// object of its own (a table's cell, a tab), the nearest widget above it.
QWidget* WidgetOf(const QAccessibleInterface* iface) {
    // Bounded: a part's parents lead to its widget within a few steps.
    for (int depth = 0; iface && depth < 16; ++depth, iface = iface->parent())
        if (QObject* object = iface->object(); object && object->isWidgetType())
            return static_cast<QWidget*>(object);
    return nullptr;
}

// The item a view's cell stands for, found again from the row and column its interface tells: a tree
// tells the row as it shows it (the rows of expanded items counted), a list its one column.
QModelIndex ItemOfCell(const QAbstractItemView* view, const QAccessibleTableCellInterface* cell) {
    const QAbstractItemModel* model = view->model();
    const int row = cell->rowIndex(), column = cell->columnIndex();
    if (!model || row < 0 || column < 0)
        return {};
    const QModelIndex root = view->rootIndex();
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        QModelIndex item;
        for (int r = 0; r < model->rowCount(root) && !item.isValid(); ++r)
            if (!tree->isRowHidden(r, root))
                item = model->index(r, 0, root);
        for (int r = 0; r < row && item.isValid(); ++r)
            item = tree->indexBelow(item);
        return item.isValid() ? item.siblingAtColumn(column) : QModelIndex();
    }
    if (const auto* list = qobject_cast<const QListView*>(view))
        return model->index(row, list->modelColumn(), root);
    return model->index(row, column, root);
}

// Whether a hand can edit the item: the view opens an editor for it on a key or a click, and the item
// may be edited (what QAbstractItemView::edit asks).
bool HandEdits(const QAbstractItemView* view, const QModelIndex& item) {
    const Qt::ItemFlags flags = item.flags();
    return view->editTriggers() != QAbstractItemView::NoEditTriggers && (flags & Qt::ItemIsEnabled) &&
           (flags & Qt::ItemIsEditable);
}

// Whether the keys are in a widget with parts (a view, a tab bar): it (or its focus proxy) is the focus
// widget of the active window, or an editor open in one of a view's cells is.
bool HasTheKeys(const QWidget* widget) {
    const QWidget* keys = QApplication::focusWidget();
    if (!keys)
        return false;
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return widget->hasFocus() || (view && view->viewport()->isAncestorOf(keys));
}

// The header of a view's rows or columns that Qt counts among its children and answers as its cells'
// headers: a table's two, a tree's one; none for a list.
const QHeaderView* HeaderOf(const QAbstractItemView* view, Qt::Orientation orientation) {
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return orientation == Qt::Vertical ? table->verticalHeader() : table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return orientation == Qt::Horizontal ? tree->header() : nullptr;
    return nullptr;
}

// A heading a sighted user sees: a view's header that is not hidden. A hidden one (a grid's row
// numbers, hidden by every grid of the program but the value grid) is no header.
bool HeaderShown(const QAbstractItemView* view, Qt::Orientation orientation) {
    const QHeaderView* header = view ? HeaderOf(view, orientation) : nullptr;
    return header && !header->isHidden();
}

// A view's children as Qt numbers them: the header row (if the view has a column header) above the
// cells, the header column (if it has a row header) before them, as `rows` x `columns` cells; and as
// the gate numbers them, without a header no one sees.
struct ChildGrid {
    int rows = 0, columns = 0;
    int qtHeaderRows = 0, qtHeaderColumns = 0;   // Qt's: one each for every header the view has
    int headerRows = 0, headerColumns = 0;       // the gate's: one each for every header shown

    int count() const { return (rows + headerRows) * (columns + headerColumns); }
    // The child Qt numbers `child`, as the gate numbers it; -1 for a child of a hidden header.
    int fromQt(int child) const {
        const int width = columns + qtHeaderColumns;
        if (child < 0 || width <= 0)
            return -1;
        const int row = child / width - (qtHeaderRows - headerRows);
        const int column = child % width - (qtHeaderColumns - headerColumns);
        return row < 0 || column < 0 ? -1 : row * (columns + headerColumns) + column;
    }
    // The gate's child `child` as Qt numbers it.
    int toQt(int child) const {
        const int width = columns + headerColumns;
        if (child < 0 || width <= 0)
            return -1;
        const int row = child / width + (qtHeaderRows - headerRows);
        const int column = child % width + (qtHeaderColumns - headerColumns);
        return row * (columns + qtHeaderColumns) + column;
    }
};

// A value a hand could set: within the range the object states. An object that states none (a date
// box: it has no number) takes none.
bool InStatedRange(QAccessibleValueInterface* v, const QVariant& value) {
    bool number = false, low = false, high = false;
    const double x = value.toDouble(&number);
    const double min = v->minimumValue().toDouble(&low), max = v->maximumValue().toDouble(&high);
    return number && low && high && min <= x && x <= max;
}

class Gate;
QAccessibleInterface* Gated(QAccessibleInterface* inner);
const QAccessibleInterface* Ungated(const QAccessibleInterface* iface);

// Passes every question on to the interface made for the object (or the part) and lets through only
// the changes a hand could make there. The interface it stands over is found by its id each time: a
// part's interface (a table's cell) is deleted by its table when the rows change, and then the gate
// answers as an object that is gone.
class Gate : public QAccessibleInterface,
             public QAccessibleTextInterface,
             public QAccessibleEditableTextInterface,
             public QAccessibleValueInterface,
             public QAccessibleActionInterface,
             public QAccessibleTableInterface,
             public QAccessibleTableCellInterface {
public:
    Gate(QAccessibleInterface* inner, bool ownsInner)
        : m_inner(inner), m_innerId(QAccessible::uniqueId(inner)), m_ownsInner(ownsInner) {}
    ~Gate() override {
        if (m_ownsInner && inner())
            QAccessible::deleteAccessibleInterface(m_innerId);
    }

    QAccessibleInterface* inner() const {
        return QAccessible::accessibleInterface(m_innerId) == m_inner ? m_inner : nullptr;
    }

    // ---- QAccessibleInterface
    bool isValid() const override {
        const QAccessibleInterface* in = inner();
        return in && in->isValid();
    }
    QObject* object() const override { return inner() ? m_inner->object() : nullptr; }
    QWindow* window() const override { return inner() ? m_inner->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (inner())
            for (const auto& r : m_inner->relations(match))
                out.append({Gated(r.first), r.second});
        return out;
    }
    QAccessibleInterface* focusChild() const override { return inner() ? Gated(m_inner->focusChild()) : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        return inner() ? Gated(m_inner->childAt(x, y)) : nullptr;
    }
    QAccessibleInterface* parent() const override { return inner() ? Gated(m_inner->parent()) : nullptr; }
    QAccessibleInterface* child(int index) const override {
        // Not every interface of Qt's checks the index it is given (a scroll area's does not).
        if (!inner() || index < 0 || index >= childCount())
            return nullptr;
        if (const auto grid = childGrid())
            index = grid->toQt(index);
        return Gated(m_inner->child(index));
    }
    int childCount() const override {
        if (!inner())
            return 0;
        const auto grid = childGrid();
        return grid ? grid->count() : m_inner->childCount();
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return inner() && child ? fromQtChild(m_inner->indexOfChild(Ungated(child))) : -1;
    }
    // The child Qt numbers `child` as the gate numbers it: a view's children but those of a header no
    // one sees; -1 for one of those.
    int fromQtChild(int child) const {
        const auto grid = childGrid();
        return grid ? grid->fromQt(child) : child;
    }
    QString text(QAccessible::Text t) const override {
        if (!inner())
            return QString();
        QString text = m_inner->text(t);
        // The item a view was reached on says what the view is for.
        if (t == QAccessible::Description && text.isEmpty() && !m_inner->object())
            text = ArrivalDescription(const_cast<Gate*>(this));
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // Qt's bridge sends every edit of an object without editing of its own (a cell, a label) here,
        // the whole text it made; and a cell sets its item's data whichever text is named.
        if (t == QAccessible::Value ? takesText(text) : workable() && !viewOfCell())
            m_inner->setText(t, text);
    }
    QRect rect() const override { return inner() ? m_inner->rect() : QRect(); }
    QAccessible::Role role() const override { return inner() ? m_inner->role() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        if (!inner()) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        QAccessible::State s = m_inner->state();
        // Only the control with the keys says it is focused, and its current part (a view's item, a tab
        // bar's tab): Qt says so of the current part whether or not its control has the keys, and of a
        // control whose focus proxy has them (a list's or a spin box's line, a rich edit); a screen
        // reader started meanwhile would take that for the focus.
        if (s.focused) {
            if (const QObject* object = m_inner->object(); object && object->isWidgetType())
                s.focused = object == QApplication::focusWidget();
            else if (const QWidget* widget = WidgetOf(m_inner))
                s.focused = HasTheKeys(widget);
        }
        // Qt's cells tell neither read-only nor editable, and a read-only spin box tells it not.
        if (const QAbstractItemView* view = viewOfCell()) {
            s.editable = HandEdits(view, ItemOfCell(view, cellOf()));
            s.readOnly = !s.editable;
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(m_inner->object()); spin && spin->isReadOnly()) {
            s.readOnly = true;
            s.editable = false;
        }
        return s;
    }
    QColor foregroundColor() const override { return inner() ? m_inner->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return inner() ? m_inner->backgroundColor() : QColor(); }
    void virtual_hook(int id, void* data) override {
        if (inner())
            m_inner->virtual_hook(id, data);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (!inner() || !m_inner->interface_cast(t))
            return nullptr;
        switch (t) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            // A text that is read-only is never made editable again (results, descriptions, paths):
            // offered no editing, a client asked to change it is refused and knows it, where the
            // bridge would answer success for a change the gate let not through.
            if (state().readOnly)
                return nullptr;
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TableInterface:
            return static_cast<QAccessibleTableInterface*>(this);
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface*>(this);
        default:
            return nullptr;   // nothing else is passed on unguarded
        }
    }

    // ---- text: read as it stands; caret, selection and scrolling only where a hand could
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (auto* t = textOf())
            t->selection(index, start, end);
    }
    int selectionCount() const override { return textOf() ? textOf()->selectionCount() : 0; }
    void addSelection(int start, int end) override {
        if (auto* t = textOf(); t && workable())
            t->addSelection(start, end);
    }
    void removeSelection(int index) override {
        if (auto* t = textOf(); t && workable())
            t->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override {
        if (auto* t = textOf(); t && workable())
            t->setSelection(index, start, end);
    }
    int cursorPosition() const override { return textOf() ? textOf()->cursorPosition() : 0; }
    void setCursorPosition(int position) override {
        if (auto* t = textOf(); t && workable())
            t->setCursorPosition(position);
    }
    QString text(int start, int end) const override { return textOf() ? textOf()->text(start, end) : QString(); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return TextPiece(wholeText(), offset, b, TextSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return TextPiece(wholeText(), offset, b, TextSide::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return TextPiece(wholeText(), offset, b, TextSide::At, start, end);
    }
    int characterCount() const override { return textOf() ? textOf()->characterCount() : 0; }
    QRect characterRect(int offset) const override { return textOf() ? textOf()->characterRect(offset) : QRect(); }
    int offsetAtPoint(const QPoint& point) const override { return textOf() ? textOf()->offsetAtPoint(point) : -1; }
    void scrollToSubstring(int start, int end) override {
        if (auto* t = textOf(); t && workable())
            t->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int* start, int* end) const override {
        if (auto* t = textOf())
            return AttributesAt(t, offset, start, end);
        *start = *end = -1;
        return QString();
    }

    // ---- editable text: only into a text a hand could type into, and only what typing could leave
    void deleteText(int start, int end) override {
        if (auto* e = editableOf(); e && takesText(edited(start, end, QString())))
            e->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override {
        if (auto* e = editableOf(); e && takesText(edited(offset, offset, text)))
            e->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (auto* e = editableOf(); e && takesText(edited(start, end, text)))
            e->replaceText(start, end, text);
    }

    // ---- value
    QVariant currentValue() const override { return valueOf() ? valueOf()->currentValue() : QVariant(); }
    void setCurrentValue(const QVariant& value) override {
        if (auto* v = valueOf(); v && workable() && !state().readOnly && InStatedRange(v, value))
            v->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return valueOf() ? valueOf()->maximumValue() : QVariant(); }
    QVariant minimumValue() const override { return valueOf() ? valueOf()->minimumValue() : QVariant(); }
    QVariant minimumStepSize() const override { return valueOf() ? valueOf()->minimumStepSize() : QVariant(); }

    // ---- actions: none offered or done where a hand could not act
    QStringList actionNames() const override {
        auto* a = actionOf();
        return a && workable() ? a->actionNames() : QStringList();
    }
    QString localizedActionName(const QString& name) const override {
        return actionOf() ? actionOf()->localizedActionName(name) : QString();
    }
    QString localizedActionDescription(const QString& name) const override {
        return actionOf() ? actionOf()->localizedActionDescription(name) : QString();
    }
    void doAction(const QString& name) override {
        if (auto* a = actionOf(); a && workable() && a->actionNames().contains(name))
            a->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return actionOf() ? actionOf()->keyBindingsForAction(name) : QStringList();
    }

    // ---- table: read as it stands; rows and columns chosen only where a hand could
    QAccessibleInterface* caption() const override { return tableOf() ? Gated(tableOf()->caption()) : nullptr; }
    QAccessibleInterface* summary() const override { return tableOf() ? Gated(tableOf()->summary()) : nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return tableOf() ? Gated(tableOf()->cellAt(row, column)) : nullptr;
    }
    int selectedCellCount() const override { return tableOf() ? tableOf()->selectedCellCount() : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return tableOf() ? AllGated(tableOf()->selectedCells()) : QList<QAccessibleInterface*>();
    }
    QString columnDescription(int column) const override {
        return tableOf() ? tableOf()->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override { return tableOf() ? tableOf()->rowDescription(row) : QString(); }
    int selectedColumnCount() const override { return tableOf() ? tableOf()->selectedColumnCount() : 0; }
    int selectedRowCount() const override { return tableOf() ? tableOf()->selectedRowCount() : 0; }
    int columnCount() const override { return tableOf() ? tableOf()->columnCount() : 0; }
    int rowCount() const override { return tableOf() ? tableOf()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return tableOf() ? tableOf()->selectedColumns() : QList<int>(); }
    QList<int> selectedRows() const override { return tableOf() ? tableOf()->selectedRows() : QList<int>(); }
    bool isColumnSelected(int column) const override { return tableOf() && tableOf()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return tableOf() && tableOf()->isRowSelected(row); }
    bool selectRow(int row) override { return tableOf() && workable() && tableOf()->selectRow(row); }
    bool selectColumn(int column) override { return tableOf() && workable() && tableOf()->selectColumn(column); }
    bool unselectRow(int row) override { return tableOf() && workable() && tableOf()->unselectRow(row); }
    bool unselectColumn(int column) override { return tableOf() && workable() && tableOf()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (auto* t = tableOf())
            t->modelChange(event);
    }

    // ---- table cell
    bool isSelected() const override { return cellOf() && cellOf()->isSelected(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return cellOf() && headerShown(Qt::Horizontal) ? AllGated(cellOf()->columnHeaderCells())
                                                       : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return cellOf() && headerShown(Qt::Vertical) ? AllGated(cellOf()->rowHeaderCells())
                                                     : QList<QAccessibleInterface*>();
    }
    int columnIndex() const override { return cellOf() ? cellOf()->columnIndex() : -1; }
    int rowIndex() const override { return cellOf() ? cellOf()->rowIndex() : -1; }
    int columnExtent() const override { return cellOf() ? cellOf()->columnExtent() : 0; }
    int rowExtent() const override { return cellOf() ? cellOf()->rowExtent() : 0; }
    QAccessibleInterface* table() const override { return cellOf() ? Gated(cellOf()->table()) : nullptr; }

private:
    QAccessibleTextInterface* textOf() const { return inner() ? m_inner->textInterface() : nullptr; }
    QAccessibleEditableTextInterface* editableOf() const {
        return inner() ? m_inner->editableTextInterface() : nullptr;
    }
    QAccessibleValueInterface* valueOf() const { return inner() ? m_inner->valueInterface() : nullptr; }
    QAccessibleActionInterface* actionOf() const { return inner() ? m_inner->actionInterface() : nullptr; }
    QAccessibleTableInterface* tableOf() const { return inner() ? m_inner->tableInterface() : nullptr; }
    QAccessibleTableCellInterface* cellOf() const { return inner() ? m_inner->tableCellInterface() : nullptr; }

    QString wholeText() const {
        auto* t = textOf();
        return t ? t->text(0, t->characterCount()) : QString();
    }
    bool workable() const {
        const QWidget* w = inner() ? WidgetOf(m_inner) : nullptr;
        return w && Workable(w);
    }
    // The view whose cell this is; none for anything else.
    const QAbstractItemView* viewOfCell() const {
        return cellOf() ? qobject_cast<const QAbstractItemView*>(WidgetOf(m_inner)) : nullptr;
    }
    // Whether a cell's view shows the header of that orientation; a cell of anything else keeps what
    // it answers.
    bool headerShown(Qt::Orientation orientation) const {
        const QAbstractItemView* view = viewOfCell();
        return !view || HeaderShown(view, orientation);
    }
    // The children of a view (a table, tree or list) as Qt numbers them and as the gate does; none for
    // anything else, and none for an interface that does not number them as Qt's own.
    std::optional<ChildGrid> childGrid() const {
        const auto* view = qobject_cast<const QAbstractItemView*>(m_inner->object());
        QAccessibleTableInterface* table = view ? tableOf() : nullptr;
        if (!table)
            return std::nullopt;
        ChildGrid grid;
        grid.rows = table->rowCount();
        grid.columns = table->columnCount();
        grid.qtHeaderRows = HeaderOf(view, Qt::Horizontal) ? 1 : 0;
        grid.qtHeaderColumns = HeaderOf(view, Qt::Vertical) ? 1 : 0;
        grid.headerRows = HeaderShown(view, Qt::Horizontal) ? 1 : 0;
        grid.headerColumns = HeaderShown(view, Qt::Vertical) ? 1 : 0;
        if ((grid.rows + grid.qtHeaderRows) * (grid.columns + grid.qtHeaderColumns) != m_inner->childCount())
            return std::nullopt;
        return grid;
    }
    // Whether a client's text may leave the object's as `result`: only where a hand could type, and only
    // what the check typing meets lets stand (a spin box's: no letters in a date, no 79 in a box of 1 to
    // 10). No cell takes text. A hand edits a cell in the editor its view opens, a line gated as every
    // line; and Qt's bridge hands every edit of a cell over as one whole text made from the cell's value
    // text, which a cell answers empty: what it let through could be another text than the one asked
    // for (an insertion before a file's name would rename the file to the insertion alone).
    bool takesText(const QString& result) const {
        return workable() && !viewOfCell() && !state().readOnly && typingAccepts(result);
    }
    // The check typing meets: the validator of the line the keys go to (a line's own, a spin box's
    // line's). It refuses only what it calls invalid, as a line refuses a keystroke.
    bool typingAccepts(QString text) const {
        const QObject* object = m_inner->object();
        const auto* line = qobject_cast<const QLineEdit*>(object);
        if (qobject_cast<const QAbstractSpinBox*>(object))
            line = object->findChild<const QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        const QValidator* check = line ? line->validator() : nullptr;
        int position = int(text.size());
        return !check || check->validate(text, position) != QValidator::Invalid;
    }
    // The text as an edit from `start` to `end` would leave it.
    QString edited(int start, int end, const QString& text) const {
        QString whole = wholeText();
        start = std::clamp(start, 0, int(whole.size()));
        end = std::clamp(end, start, int(whole.size()));
        return whole.replace(start, end - start, text);
    }

    static QList<QAccessibleInterface*> AllGated(const QList<QAccessibleInterface*>& list) {
        QList<QAccessibleInterface*> out;
        out.reserve(list.size());
        for (QAccessibleInterface* i : list)
            out.append(Gated(i));
        return out;
    }

    QAccessibleInterface* m_inner;
    QAccessible::Id m_innerId;
    bool m_ownsInner;
};

// The gates over parts (a table's cells, its headers, a tab bar's tabs), by the part: a part is
// asked for again and again, and a screen reader knows it by the id of its gate.
QHash<const QAccessibleInterface*, QAccessible::Id>& PartGates() {
    static QHash<const QAccessibleInterface*, QAccessible::Id> gates;
    return gates;
}

// Gates whose part is gone are dropped now and then, not on every question.
void DropGatesOfGoneParts() {
    static qsizetype next = 256;
    auto& gates = PartGates();
    if (gates.size() < next)
        return;
    for (auto it = gates.begin(); it != gates.end();) {
        auto* gate = static_cast<Gate*>(QAccessible::accessibleInterface(it.value()));
        if (gate && gate->inner()) {
            ++it;
            continue;
        }
        if (gate)
            QAccessible::deleteAccessibleInterface(it.value());
        it = gates.erase(it);
    }
    next = std::max<qsizetype>(256, 2 * gates.size());
}

QAccessibleInterface* Gated(QAccessibleInterface* inner) {
    if (!inner || dynamic_cast<Gate*>(inner))
        return inner;
    if (QObject* object = inner->object()) {
        // A part with an object that is no widget (a menu's action) keeps its own: menus are on top.
        if (!object->isWidgetType())
            return inner;
        // A widget's own interface: the one the screen reader is given for it, its gate. A part that
        // names the widget as its object (a table's corner button) is a part like the others.
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
        if (own == inner || Ungated(own) == inner)
            return own;
    } else if (inner->role() == QAccessible::Application) {
        return inner;
    }
    auto& gates = PartGates();
    if (const auto found = gates.constFind(inner); found != gates.constEnd()) {
        auto* gate = static_cast<Gate*>(QAccessible::accessibleInterface(found.value()));
        if (gate && gate->inner() == inner)
            return gate;
    }
    DropGatesOfGoneParts();
    auto* gate = new Gate(inner, false);
    gates.insert(inner, QAccessible::registerAccessibleInterface(gate));
    return gate;
}

const QAccessibleInterface* Ungated(const QAccessibleInterface* iface) {
    if (auto* gate = dynamic_cast<const Gate*>(iface))
        return gate->inner();
    return iface;
}

QAccessibleInterface* gateFactory(const QString&, QObject* object) {
    if (makingInner || !object || !object->isWidgetType())
        return nullptr;
    // The interface the program's factories or Qt's make for the object, which the gate stands over.
    makingInner = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    makingInner = false;
    return inner ? new Gate(inner, true) : nullptr;
}

} // namespace

int GatedChildIndex(QObject* object, int child) {
    const auto* gate = dynamic_cast<const Gate*>(QAccessible::queryAccessibleInterface(object));
    return gate && gate->inner() ? gate->fromQtChild(child) : child;
}

void RaiseAccessibleGate() {
    InstallAccessibleEventFilter();
    InstallAccessibleBusGuard();
    // The factory asked first is the one installed last.
    QAccessible::removeFactory(gateFactory);
    QAccessible::installFactory(gateFactory);
}

} // namespace accessibility
