#include "core/accessibility/AccessibleEvents.h"

#include "core/accessibility/AccessibleGate.h"
#include "core/accessibility/InputAccessible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace accessibility {

namespace {

QAccessible::UpdateHandler previous = nullptr;   // a handler installed before the filter

void Filter(QAccessibleEvent* event);

void Pass(QAccessibleEvent* event) {
    if (previous) {
        previous(event);
        return;
    }
    // With no handler installed, QAccessible hands an event on to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Filter);
}

bool IsTextEvent(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return true;
    default:
        return false;
    }
}

// The same text event, told of `other`.
std::unique_ptr<QAccessibleEvent> TextEventOf(QAccessibleEvent* event, QObject* other) {
    switch (event->type()) {
    case QAccessible::TextCaretMoved: {
        const auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
        return std::make_unique<QAccessibleTextCursorEvent>(other, e->cursorPosition());
    }
    case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        auto out = std::make_unique<QAccessibleTextSelectionEvent>(other, e->selectionStart(), e->selectionEnd());
        out->setCursorPosition(e->cursorPosition());
        return out;
    }
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        auto out = std::make_unique<QAccessibleTextInsertEvent>(other, e->changePosition(), e->textInserted());
        out->setCursorPosition(e->cursorPosition());
        return out;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        auto out = std::make_unique<QAccessibleTextRemoveEvent>(other, e->changePosition(), e->textRemoved());
        out->setCursorPosition(e->cursorPosition());
        return out;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        auto out = std::make_unique<QAccessibleTextUpdateEvent>(other, e->changePosition(), e->textRemoved(),
                                                                e->textInserted());
        out->setCursorPosition(e->cursorPosition());
        return out;
    }
    default:
        return nullptr;
    }
}

// Told even of a control not on screen: that it went, or that it is gone.
bool ToldOfHidden(QAccessible::Event type) {
    return type == QAccessible::ObjectHide || type == QAccessible::ObjectDestroyed || type == QAccessible::ParentChanged;
}

// Counts the events the application delivers: whether any other event came between two moments.
class Deliveries : public QObject {
public:
    static quint64 Count() {
        static Deliveries* counter = [] {
            auto* c = new Deliveries;
            qApp->installEventFilter(c);
            return c;
        }();
        return counter->m_count;
    }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++m_count;
        return false;
    }

private:
    quint64 m_count = 0;
};

// Runs its work as a posted event of the lowest priority: Qt delivers every posted event of a higher
// priority first (a layout request, a scroll area's queued check of its scroll bars). What those
// events post in turn Qt delivers only after it, in its next round: while any other event came
// between its posting and its delivery, it is posted again, behind them (a few rounds at most, so that
// a steady stream of events, an animation, does not hold it back for good).
class SettledRun : public QObject {
public:
    explicit SettledRun(std::function<void()> then) : m_then(std::move(then)) {}
    void post() {
        m_posted = Deliveries::Count();
        QCoreApplication::postEvent(this, new QEvent(kType), Qt::LowEventPriority);
    }
    bool event(QEvent* event) override {
        if (event->type() != kType)
            return QObject::event(event);
        // This event itself is counted too.
        if (Deliveries::Count() > m_posted + 1 && ++m_rounds < kRounds) {
            post();
            return true;
        }
        const auto then = std::move(m_then);
        deleteLater();
        then();
        return true;
    }
    static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());

private:
    static constexpr int kRounds = 16;
    std::function<void()> m_then;
    quint64 m_posted = 0;
    int m_rounds = 0;
};

// Controls shown or hidden together with a container (a form shown in the main window, a window and
// its controls): told once what their showing set off has settled, and only the outermost of them,
// whose showing or going says it of all it holds. Qt tells every control of a form that shows, one by
// one; and while a form's layout finds its size, a scroll area shows a scroll bar and hides it again
// a few posted events later: a reader told of that would hear of a control no longer there.
struct ShownOrHidden {
    QPointer<QWidget> widget;
    QAccessible::Event type;
};
QList<ShownOrHidden> coalescing;

void TellShownOrHidden() {
    const QList<ShownOrHidden> batch = std::exchange(coalescing, {});
    // What each widget was before its first change of the batch, and where its last change stands.
    QHash<const QWidget*, bool> shownBefore;
    QHash<const QWidget*, qsizetype> last;
    for (qsizetype i = 0; i < batch.size(); ++i)
        if (const QWidget* w = batch[i].widget) {
            if (!shownBefore.contains(w))
                shownBefore.insert(w, batch[i].type == QAccessible::ObjectHide);
            last.insert(w, i);
        }
    QSet<const QWidget*> shown, hidden;
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        if (it.key()->isVisible() != shownBefore.value(it.key()))
            (it.key()->isVisible() ? shown : hidden).insert(it.key());
    for (qsizetype i = 0; i < batch.size(); ++i) {
        QWidget* widget = batch[i].widget;
        if (!widget || last.value(widget) != i)
            continue;   // gone, or told by its last change
        const bool nowShown = widget->isVisible();
        const QSet<const QWidget*>& same = nowShown ? shown : hidden;
        if (!same.contains(widget))
            continue;   // shown and hidden again (or the reverse) since
        bool withContainer = false;
        for (const QWidget* up = widget->parentWidget(); up && !withContainer; up = up->parentWidget())
            withContainer = same.contains(up);
        if (withContainer)
            continue;
        QAccessibleEvent told(widget, nowShown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        Pass(&told);
    }
}

void Coalesce(QWidget* widget, QAccessible::Event type) {
    if (coalescing.isEmpty())
        WhenSettled(TellShownOrHidden);
    coalescing.append({widget, type});
}

// The control a reader was last told has the focus.
QPointer<QObject> focusTold;

// The child of an item view (table, tree, list) that stands for its current item, or -1. Qt tells the
// current item as the focus only when it changes while the view has the focus: a view reached by keys
// would be read by its name alone ("Language tree"), not by the entry it stands on.
int CurrentItemChild(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    if (!current.isValid())
        return -1;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    if (!table)
        return -1;
    // A table's rows are the model's; a tree's are the rows shown, counted from the top.
    int row = current.row();
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        row = 0;
        for (QModelIndex above = tree->indexAbove(current); above.isValid() && row < 100000; above = tree->indexAbove(above))
            ++row;
    }
    QAccessibleInterface* cell = table->cellAt(row, current.column());
    return cell ? iface->indexOfChild(cell) : -1;
}

// What a field left tells (its value written anew) while the focus it went to is still to be told:
// told after that focus.
bool focusPending = false;
struct Held {
    QPointer<QObject> object;   // the event keeps a plain pointer: dropped if the object went meanwhile
    std::unique_ptr<QAccessibleEvent> event;
};
std::vector<Held> heldBehindFocus;

// Whether the control's window is the one Qt has made active (and told a reader so), or a popup over
// it. Not Qt's `isActiveWindow()`, which is true as soon as the window system has given the window
// the keys, before Qt has activated it: a focus told then reaches a reader before the window's
// activation, and is dropped.
bool InActiveWindow(const QWidget* widget) {
    const QWidget* window = widget->window();
    return window == QApplication::activeWindow() || (window->windowType() == Qt::Popup && window->isVisible());
}

// The control a window gives the keys back to once it is active again (a box over it closed).
bool AwaitsActivation(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (InActiveWindow(widget))
        return false;
    QWidget* back = window->focusWidget();
    return back && (back == widget || FocusHolder(back) == widget);
}

// What waited behind the focus is told now, but for what a control told while its window awaits the
// activation back (its value written anew after a box), which waits for that control's own focus,
// whatever other focus is told meanwhile. `focused`: the control whose focus was just told, whose
// text a reader has just read whole; what it held of its own text changes is not told again.
void PassHeld(const QObject* focused = nullptr) {
    std::vector<Held> waiting;
    for (Held& held : std::exchange(heldBehindFocus, {})) {
        if (!held.object || held.object == focused)
            continue;
        if (const auto* widget = qobject_cast<const QWidget*>(held.object.data()); widget && AwaitsActivation(widget))
            waiting.push_back(std::move(held));
        else
            Pass(held.event.get());
    }
    std::move(waiting.begin(), waiting.end(), std::back_inserter(heldBehindFocus));
}

// The item of a view told as the focus as the view was reached (by Tab, or as its window came back):
// it also says what the view is for (the view's description), which a reader says of the focus only,
// not of the view around it. An item reached inside the view by the arrow keys says only itself.
// The item is known by its row and column as the view's table tells them (a tree makes a new
// interface for a cell each time it is asked), while the view's current item is still the one told.
struct Arrival {
    QPointer<QAbstractItemView> view;
    QPersistentModelIndex current;
    int row = -1;
    int column = -1;
};
Arrival arrival;

void Arrive(QWidget* widget, QAccessibleInterface* item) {
    arrival = {};
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    QAccessibleTableCellInterface* cell = item ? item->tableCellInterface() : nullptr;
    if (view && cell)
        arrival = {view, view->currentIndex(), cell->rowIndex(), cell->columnIndex()};
}

// A control taking the focus by keys first selects its text, and Qt tells the selection and the caret
// before the focus: a reader then takes the focus without a word, for a control it already heard of.
// So the focus of a control is told before anything it tells while it has the focus, and once. Only
// in the active window: a reader told a focus before the window's activation takes the one told again
// after it for a repeat, and says the window and the value with no name (a box closing hands the
// activation back a moment later).
void TellFocusFirst(QWidget* widget) {
    if (focusTold == widget || !widget->hasFocus() || !InActiveWindow(widget))
        return;
    focusTold = widget;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    const int child = CurrentItemChild(widget);
    focus.setChild(child);
    Arrive(widget, child >= 0 ? focus.accessibleInterface() : nullptr);
    Pass(&focus);
    PassHeld(widget);
}

// The control the keys go to, told first if it was not: a control in a window a modal window blocks
// keeps the focus only until that window takes it (a box shown as the focus came: the window system
// hands it the keys a moment later).
void TellFocusOfTheKeys() {
    if (QWidget* now = QApplication::focusWidget(); now && Workable(now))
        TellFocusFirst(now);
}

// The focus is told once the event loop turns, of the control that has it then and can take keys: a
// control that held it only on the way (the button Tab reached before a field's check showed its box
// and put the focus back, the control a closing box gave it to) is not told, or a reader would hear it
// and take the field's own as a repeat. What a field left tells meanwhile (its value written anew)
// waits behind that focus.
void TellPendingFocus() {
    focusPending = false;
    TellFocusOfTheKeys();
    // Nothing a hand could reach took the focus: what waited is told now.
    PassHeld();
}

void TellFocusSoon() {
    if (!focusPending)
        QTimer::singleShot(0, qApp, TellPendingFocus);
    focusPending = true;
}

void Filter(QAccessibleEvent* event) {
    // Qt has already told the table its rows changed; a reader is told nothing of it (the bridge
    // ignores it), and the event handed on to the bridge again would tell the table twice.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    QObject* object = event->object();
    // Qt numbers a view's children with the headers it has; a reader knows them as the gate numbers
    // them, without a header no one sees, and hears nothing of a child of such a header.
    if (object && event->child() >= 0) {
        const int child = GatedChildIndex(object, event->child());
        if (child < 0)
            return;
        event->setChild(child);
    }
    if (object && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (QWidget* holder = FocusHolder(widget); holder != widget) {
            if (!IsTextEvent(event->type()))
                return;
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(holder);
            if (told && told->textInterface())
                if (const auto as = TextEventOf(event, holder))
                    Filter(as.get());
            return;
        }
        if (!widget->isVisible() && !ToldOfHidden(event->type()))
            return;
        if (event->type() == QAccessible::Focus) {
            // Qt tells the focus once the focus change is done; a check run as the focus left a field
            // may have put it back there meanwhile (or a box took it): whichever control has it once
            // the event loop turns is told. An item taking it inside a view with the focus (an arrow
            // key) is told at once.
            if (event->child() < 0 || !widget->hasFocus()) {
                TellFocusSoon();
                return;
            }
            // The view's first item told (its own focus comes after): the view is reached on it.
            Arrive(widget, focusTold != widget ? event->accessibleInterface() : nullptr);
            focusTold = widget;
        } else if (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged) {
            // The caret of a control without the focus (a line deselected as the focus leaves it) is
            // nothing a reader follows.
            if (!widget->hasFocus())
                return;
            TellFocusFirst(widget);
        } else if (IsTextEvent(event->type())) {
            // A text set to what it held already (a field's value written back as it leaves it) did not
            // change: a reader told so says the selection went.
            if (event->type() == QAccessible::TextUpdated) {
                const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
                if (update->textRemoved() == update->textInserted())
                    return;
            }
            // A field's value written anew as the focus leaves it (0.2 shown as 0.200) comes before Qt
            // tells where the focus went: the reader, told that first, hears the change as one of a
            // field it left, not as its own text replaced. So does the value of a field whose window
            // a box has made inactive: it follows the field's focus told once the window is active.
            if (!widget->hasFocus()) {
                if (focusPending || AwaitsActivation(widget)) {
                    if (auto held = TextEventOf(event, widget))
                        heldBehindFocus.push_back({widget, std::move(held)});
                    return;
                }
                TellFocusOfTheKeys();
            } else {
                TellFocusFirst(widget);
            }
        }
        if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide) {
            Coalesce(widget, event->type());
            return;
        }
        // A value change of an object with no value (a text field) says nothing a reader can read: the
        // bridge drops it with a warning. A list's changed entry is told (the bridge has its own way).
        if (event->type() == QAccessible::ValueChanged) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            if (iface && !iface->valueInterface() && iface->role() != QAccessible::ComboBox)
                return;
        }
    }
    Pass(event);
}

} // namespace

QString ArrivalDescription(QAccessibleInterface* item) {
    QAccessibleTableCellInterface* cell = item ? item->tableCellInterface() : nullptr;
    if (!cell || !arrival.view || !arrival.view->hasFocus() || arrival.view->currentIndex() != arrival.current ||
        cell->rowIndex() != arrival.row || cell->columnIndex() != arrival.column)
        return QString();
    QAccessibleInterface* table = cell->table();
    if (!table || table->object() != arrival.view)
        return QString();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(arrival.view);
    return view ? view->text(QAccessible::Description) : QString();
}

void WhenSettled(std::function<void()> then) {
    (new SettledRun(std::move(then)))->post();
}

void InstallAccessibleEventFilter() {
    static const bool installed = [] {
        previous = QAccessible::installUpdateHandler(Filter);
        // A control that loses the focus (to another one, or its window to another program's) is
        // told again when it takes it again. Not one that had it back within the same change: a field
        // left by Tab whose check put the focus back (after its box) never lost it, and Qt ends that
        // change telling the focus went from the field to the field.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
            if (old && old != now && focusTold == old)
                focusTold = nullptr;
        });
        // A window activated tells the control it gives the keys to, also one that took them before
        // Qt activated the window (and was not told then).
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] { TellFocusSoon(); });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility
