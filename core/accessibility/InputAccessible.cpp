#include "core/accessibility/InputAccessible.h"

#include "core/accessibility/AccessibleGate.h"
#include "core/accessibility/AccessibleNames.h"
#include "core/accessibility/TextBoundaries.h"
#include "core/widgets/StdControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace accessibility {

// Whether a modal window keeps the pointer and the keys from `control`'s window, as Qt decides it
// for a click: the window on top of the modal ones, and the windows it owns, are free; an
// application-modal window blocks every other, a window-modal one the windows it stands over.
static bool BlockedByModal(const QWidget* control) {
    const QWindow* modal = QGuiApplication::modalWindow();
    const QWindow* own = control->window()->windowHandle();
    if (!modal || !own || own == modal || modal->isAncestorOf(own, QWindow::IncludeTransients))
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    for (const QWindow* w = own; w; w = w->parent(QWindow::IncludeTransients))
        if (w->isAncestorOf(modal, QWindow::IncludeTransients))
            return true;
    return false;
}

bool Workable(const QWidget* control) {
    return control->isEnabled() && control->isVisible() && !BlockedByModal(control);
}

QWidget* FocusHolder(QWidget* widget) {
    for (int i = 0; i < 8 && widget->focusProxy(); ++i)   // bounded: a proxy chain is a step or two
        widget = widget->focusProxy();
    return widget;
}

namespace {

// The caption a control is named after (NameAfterCaption), kept on the control.
constexpr char kNamingCaption[] = "namingCaption";
constexpr char kTellsOwnText[] = "tellsOwnText";
constexpr char kNamingHeading[] = "namingHeading";

QString LabelTextNow(const QWidget* control, const char* property) {
    const auto label = control->property(property).value<QPointer<const QLabel>>();
    return label ? label->text().trimmed() : QString();
}

// A control's name: the caption it is named after as that reads now, with the heading that says
// which of the row's controls it is ("Load factor, Unit"), else `own`.
QString NameAfterCaptionOr(const QWidget* control, const QString& own) {
    const QString text = LabelTextNow(control, kNamingCaption);
    if (text.isEmpty())
        return own;
    const QString heading = LabelTextNow(control, kNamingHeading);
    return heading.isEmpty() ? text : text + QStringLiteral(", ") + heading;
}

// Runs what assistive technology asked of `control` once its call has returned, from the event loop,
// as Qt's own Press does (it animates the click). What a click or the focus sets off may open a
// modal window, whose event loop would otherwise run inside the call: the screen reader would get
// no answer, and so time out, while the window it should read is up. Dropped when the control is
// gone by then, and refused, as a click would be, when it can no longer be worked.
template <class Act>
void AfterTheCall(QWidget* control, Act act) {
    QMetaObject::invokeMethod(
        control,
        [control, act] {
            if (Workable(control))
                act(control);
        },
        Qt::QueuedConnection);
}

// The widget a click on `control` gives the focus first, as Qt finds it: the first of the control and
// its parents that takes the focus on a click; none when one of them has it already, or none takes it.
QWidget* FocusedByAClick(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        QWidget* focus = FocusHolder(w);
        if (focus->hasFocus())
            return nullptr;
        const auto clickFocus = [](const QWidget* c) { return (c->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus; };
        if (w->isEnabled() && clickFocus(w) && clickFocus(focus))
            return w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// What a hand's press does before the click: the focus moves to the control when it takes the focus on
// a click. The field left may refuse that (its check shows a box and keeps the focus); then the control
// is not worked, as a refused click does not reach it. True when it can be worked now.
bool FocusAsAClickDoes(QWidget* control) {
    QWidget* focus = FocusedByAClick(control);
    if (!focus)
        return true;
    const QPointer<QWidget> guard(control);
    focus->setFocus(Qt::OtherFocusReason);   // a window the leaving check opens runs in here
    if (!guard || !Workable(guard))
        return false;
    return focus->window()->focusWidget() == FocusHolder(focus);
}

void TakeFocus(QWidget* control) {
    if (control->isWindow())
        control->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

// What the program's buttons and the labels that work as buttons share: Press (Toggle, for a
// checkable button) does what a click does, and only while the control can be worked.
class PressableAccessible : public QAccessibleWidget {
public:
    using Press = void (*)(QWidget*);
    PressableAccessible(QWidget* control, Press press) : QAccessibleWidget(control, QAccessible::Button), m_press(press) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(mainAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            AfterTheCall(widget(), [press = m_press](QWidget* control) {
                if (FocusAsAClickDoes(control))
                    press(control);
            });
        else if (name == setFocusAction())
            AfterTheCall(widget(), TakeFocus);
    }

protected:
    virtual QString mainAction() const { return pressAction(); }

private:
    Press m_press;
};

// A check box, a radio button, one of the program's push buttons (some of which are checkable), a
// skin button or a speed button. Toggle and Press do what a click does: the checked state changes as
// a click changes it (a ticked radio button stays ticked) and the click's handlers run.
class ButtonAccessible : public PressableAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* button) : PressableAccessible(button, click) {}

    QAccessible::Role role() const override {
        if (!button()->isCheckable())
            return QAccessible::Button;
        return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (button()->accessibleName().isEmpty()) {
                const QString name = NameAfterCaptionOr(button(), CaptionWithoutMnemonic(button()->text()));
                if (!name.isEmpty())
                    return name;   // else a caption beside it, as Qt names a button without text
            }
            break;
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        case QAccessible::Description: {
            // A unit button named after its row still tells the unit it shows, before what it does.
            const QString own = QAccessibleWidget::text(t);
            if (!button()->property(kTellsOwnText).toBool())
                return own;
            const QString unit = CaptionWithoutMnemonic(button()->text());
            if (unit.isEmpty() || unit == text(QAccessible::Name))
                return own;
            return own.isEmpty() ? unit : unit + QStringLiteral(". ") + own;
        }
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(b); box && box->checkState() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault())
            s.defaultButton = true;
        return s;
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction() || name == pressAction()) {
            const QString key = text(QAccessible::Accelerator);
            if (!key.isEmpty())
                return {key};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

protected:
    QString mainAction() const override { return button()->isCheckable() ? toggleAction() : pressAction(); }

private:
    static void click(QWidget* control) {
        auto* b = static_cast<QAbstractButton*>(control);
        if (b->isCheckable()) {
            b->click();
            return;
        }
        if (b->isDown())
            return;   // already being pressed
        // Seen pressed for a moment, as Qt's own press shows it; but the click comes at the end only
        // if the button can still be worked then: its form may have closed, or a box come up over it.
        b->setDown(true);
        b->repaint();
        QTimer::singleShot(kPressShownMs, b, [b] {
            b->setDown(false);
            if (Workable(b))
                b->click();
        });
    }
    static constexpr int kPressShownMs = 100;
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label that works as a button (ButtonLabel): a button to screen readers, named after the caption
// it stands for, and pressed as a click presses it.
class LabelButtonAccessible : public PressableAccessible {
public:
    explicit LabelButtonAccessible(ButtonLabel* label) : PressableAccessible(label, click) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return NameAfterCaptionOr(label(), label()->text().trimmed());
        return PressableAccessible::text(t);
    }

private:
    static void click(QWidget* control) { emit static_cast<ButtonLabel*>(control)->clicked(); }
    ButtonLabel* label() const { return static_cast<ButtonLabel*>(widget()); }
};

// A list, read as Qt reads one: its popup list and, when editable, its line are its children, its
// value the entry shown. Press (and Show menu) opens or closes the popup and SetFocus takes the
// focus, as for the other controls: once the call has returned, and only while it can be worked.
// A list offers the text interface: a list that cannot be edited, read only, with the entry shown (a
// screen reader reads such a list's value from its text: Qt's bridge offers no selection it could read
// it from); an editable list with its line's text, caret and selection, and typed into as its line is.
// The list has the focus while its line is typed into (the list is the line's focus proxy), so the
// line's caret and text events are told as the list's (AccessibleEvents): a reader follows the caret
// of the object it holds as the focus only. Named by its own name, else by the caption beside it
// (CaptionBeside: Qt's own dialogs caption their lists without making them buddies), and only a list
// with neither by the entry it shows, as Qt names one.
class ListAccessible : public QAccessibleWidget, public PlainTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && list()->isEditable())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (list()->isEditable() && list()->lineEdit()->rect().contains(list()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    // The list is its line's focus proxy: the line is never focused itself, yet it is where typing goes.
    QAccessibleInterface* focusChild() const override { return list()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        if (t == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        if (t == QAccessible::Name) {
            QString name = QAccessibleWidget::text(t);
            if (name.isEmpty())
                name = CaptionBeside(list());
            return name.isEmpty() ? shown() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names{showMenuAction(), pressAction()};
        if (widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }
    QString localizedActionDescription(const QString& name) const override {
        if (name == showMenuAction() || name == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            AfterTheCall(widget(), [](QWidget* control) {
                auto* list = static_cast<QComboBox*>(control);
                if (list->view()->isVisible())
                    list->hidePopup();
                else if (FocusAsAClickDoes(list))
                    list->showPopup();
            });
        else if (name == setFocusAction())
            AfterTheCall(widget(), TakeFocus);
    }

    // ---- the text interface: the entry shown, read only; an editable list's line, as the line has it
    QString text(int startOffset, int endOffset) const override {
        if (QAccessibleTextInterface* l = line())
            return l->text(startOffset, endOffset);
        return TextBetween(shown(), startOffset, endOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return line() ? line()->cursorPosition() : 0; }
    void setCursorPosition(int position) override {
        if (QAccessibleTextInterface* l = line())
            l->setCursorPosition(position);
    }
    int selectionCount() const override { return line() ? line()->selectionCount() : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (QAccessibleTextInterface* l = line())
            l->selection(index, startOffset, endOffset);
    }
    void addSelection(int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* l = line())
            l->addSelection(startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (QAccessibleTextInterface* l = line())
            l->removeSelection(index);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (QAccessibleTextInterface* l = line())
            l->setSelection(index, startOffset, endOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        if (QAccessibleTextInterface* l = line())
            l->scrollToSubstring(startIndex, endIndex);
    }
    QRect characterRect(int offset) const override { return line() ? line()->characterRect(offset) : QRect(); }
    int offsetAtPoint(const QPoint& point) const override { return line() ? line()->offsetAtPoint(point) : -1; }

    // ---- an editable list is typed into through its line
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (list()->isEditable())
            EditAsTyped(list()->lineEdit(), startOffset, endOffset, text);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const { return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText(); }
    // The line's own text interface, for an editable list.
    QAccessibleTextInterface* line() const {
        if (!list()->isEditable())
            return nullptr;
        QAccessibleInterface* l = QAccessible::queryAccessibleInterface(list()->lineEdit());
        return l ? l->textInterface() : nullptr;
    }
};

// A line edit: read as Qt reads one (a password is never told), edited as typing edits it.
class LineEditAccessible : public TypedTextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit) : TypedTextAccessible(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            switch (edit()->echoMode()) {
            case QLineEdit::Normal:
                return edit()->text();
            case QLineEdit::NoEcho:
                return QString();
            default:
                return edit()->displayText();   // the mask characters only
            }
        }
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description)
            s = edit()->placeholderText();
        if (s.isEmpty() && t == QAccessible::Name)
            s = CaptionBeside(edit());
        return s;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // ---- the text interface
    QString text(int startOffset, int endOffset) const override {
        return told() ? TextBetween(edit()->text(), startOffset, endOffset) : QString();
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + edit()->selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // Cut to the text first: a span a client sends may be any pair of numbers (backwards too).
        const int size = int(edit()->text().size());
        startOffset = std::clamp(startOffset, 0, size);
        edit()->setSelection(startOffset, std::clamp(endOffset, 0, size) - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // Measured from where the cursor is drawn, along the line as shown.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        QTextLayout layout(shown, edit()->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const qreal from = line.cursorToX(edit()->cursorPosition());
        const qreal x1 = line.cursorToX(offset), x2 = line.cursorToX(offset + 1);
        const QRect r(cursor.x() + qRound(std::min(x1, x2) - from), cursor.y(), qRound(std::abs(x2 - x1)),
                      cursor.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    // ---- the editable text interface
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        EditAsTyped(edit(), startOffset, endOffset, text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool told() const { return edit()->echoMode() == QLineEdit::Normal; }
};

QAccessibleInterface* inputAccessible(const QString& className, QObject* object) {
    // Push buttons, the program's (which may be checkable, and are answered here whether or not they
    // are yet) and Qt's own, and tool buttons (a print preview's, a file dialog's): Qt's own press
    // clicks a tool button inside the call, and a push button at the end of its animation whatever
    // has come over it since. So are the speed buttons (units, explanations, "..."; TSpeedButtonEx
    // as a TSpeedButton). A tool button with a menu keeps Qt's interface, which opens the menu. All
    // by class: Qt keeps the interface it first made for a widget, often while it was being built.
    if (className == QLatin1String("QToolButton")) {
        if (auto* button = qobject_cast<QToolButton*>(object); button && !button->menu())
            return new ButtonAccessible(button);
    } else if (className == QLatin1String("QCheckBox") || className == QLatin1String("QRadioButton") ||
               className == QLatin1String("QPushButton") || className == QLatin1String("TSkinButton") ||
               className == QLatin1String("TSpeedButton")) {
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return new ButtonAccessible(button);
    } else if (className == QLatin1String("QComboBox")) {
        if (auto* list = qobject_cast<QComboBox*>(object))
            return new ListAccessible(list);
    } else if (className == QLatin1String("ButtonLabel")) {
        if (auto* label = qobject_cast<ButtonLabel*>(object))
            return new LabelButtonAccessible(label);
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    }
    return nullptr;
}

} // namespace

void* TypedTextAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TypedTextAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

void InstallInputAccessibility() {
    static const bool installed = (QAccessible::installFactory(inputAccessible), RaiseAccessibleGate(), true);
    Q_UNUSED(installed);
}

void NameAfterCaption(QWidget* control, const QLabel* caption) {
    InstallInputAccessibility();
    control->setProperty(kNamingCaption, QVariant::fromValue(QPointer<const QLabel>(caption)));
}

void NameAfterCaptionTellingOwnText(QWidget* control, const QLabel* caption, const QLabel* heading) {
    NameAfterCaption(control, caption);
    control->setProperty(kTellsOwnText, true);
    control->setProperty(kNamingHeading, QVariant::fromValue(QPointer<const QLabel>(heading)));
}

void NameAfterTitleBar(QWidget* form, const QWidget* titleBar) {
    // In the language the title is shown in: the label's text, not the design's.
    for (const QLabel* label : titleBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString title = label->isHidden() ? QString() : label->text().trimmed();
        if (title.isEmpty())
            continue;
        form->setWindowTitle(title);
        if (QWidget* host = form->window(); host != form)
            host->setWindowTitle(title);
        return;
    }
}

namespace {

// Whether typing goes into `edit`: its window's focus is on it, or on the control it types for (a
// list's line, a field's editor).
bool TypingGoesTo(QLineEdit* edit) { return edit->window()->focusWidget() == FocusHolder(edit); }

void Type(QLineEdit* edit, int start, int end, const QString& text) {
    const int size = int(edit->text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    if (start == end)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start, end - start);
    // insert() is the line edit's own editing: it replaces the selection, runs the validator and
    // the length limit, is undone as one step and reports textEdited, as a keystroke does.
    edit->insert(text);
}

// A line no hand could type in (read-only, disabled, or not on screen: a mounting's hidden input,
// the fields of a form that was left) takes no text.
bool Typable(const QLineEdit* edit) { return edit && !edit->isReadOnly() && Workable(edit); }

} // namespace

void TypedTextAccessible::doAction(const QString& name) {
    if (name == setFocusAction()) {
        AfterTheCall(widget(), TakeFocus);
        return;
    }
    QAccessibleWidget::doAction(name);
}

void EditAsTyped(QLineEdit* edit, int start, int end, const QString& text) {
    // Typed once the call has returned, like every action: typing runs the field's handlers, and a
    // check among them may ask through a window. Typing goes where the focus is: a line without it
    // takes it first, so moving on from it afterwards is leaving it, with the checks that leaving
    // runs; taking it leaves the field that has it, whose check may keep the focus, and the typing
    // with it: then nothing goes in here.
    AfterTheCall(edit, [start, end, text](QWidget* control) {
        const QPointer<QLineEdit> line(static_cast<QLineEdit*>(control));
        if (line->isReadOnly())
            return;
        if (!TypingGoesTo(line))
            line->setFocus(Qt::OtherFocusReason);   // a window the leaving check opens runs in here
        if (Typable(line) && TypingGoesTo(line))
            Type(line, start, end, text);
    });
}

QString CaptionWithoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

} // namespace accessibility
