#include "core/widgets/InputAccessible.h"

#include "core/widgets/StdControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// The caption a control is named after (NameAfterCaption), kept on the control.
constexpr char kNamingCaption[] = "namingCaption";

// A control's name: the caption it is named after as that reads now, else `own`.
QString NameAfterCaptionOr(const QWidget* control, const QString& own) {
    const auto caption = control->property(kNamingCaption).value<QPointer<const QLabel>>();
    const QString text = caption ? caption->text().trimmed() : QString();
    return text.isEmpty() ? own : text;
}

// Whether a control can be worked as a hand works it: enabled and on screen. A pointer could not
// reach it otherwise, and a form or dialog that is not shown takes no command.
bool Workable(const QWidget* control) { return control->isEnabled() && control->isVisible(); }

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
        if (Workable(widget()))
            names.prepend(mainAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (!Workable(widget()))
            return;
        if (name == toggleAction() || name == pressAction())
            AfterTheCall(widget(), m_press);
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
            if (button()->accessibleName().isEmpty())
                return NameAfterCaptionOr(button(), CaptionWithoutMnemonic(button()->text()));
            break;
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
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
        if (b->isCheckable())
            b->click();
        else
            b->animateClick();   // seen pressed for a moment, as Qt's own press does
    }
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
        if (!told() || startOffset > endOffset)
            return QString();
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (!told())
            return nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (!told())
            return nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (!told())
            return nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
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
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;   // one font, one colour: no attributes
        return QString();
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
    static QString nothing(int* startOffset, int* endOffset) {
        *startOffset = *endOffset = -1;
        return QString();
    }
};

QAccessibleInterface* inputAccessible(const QString& className, QObject* object) {
    // Plain push buttons keep Qt's interface (their press is a click already); the program's own
    // push buttons may be checkable, and are answered here whether or not they are yet; so are the
    // speed buttons (units, explanations, "..."; TSpeedButtonEx as a TSpeedButton). All by class:
    // Qt keeps the interface it first made for a widget, often while the widget was being built.
    if (className == QLatin1String("QCheckBox") || className == QLatin1String("QRadioButton") ||
        className == QLatin1String("TButton") || className == QLatin1String("TSkinButton") ||
        className == QLatin1String("TSpeedButton")) {
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return new ButtonAccessible(button);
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
    static const bool installed = (QAccessible::installFactory(inputAccessible), true);
    Q_UNUSED(installed);
}

void NameAfterCaption(QWidget* control, const QLabel* caption) {
    InstallInputAccessibility();
    control->setProperty(kNamingCaption, QVariant::fromValue(QPointer<const QLabel>(caption)));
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
bool TypingGoesTo(QLineEdit* edit) {
    const QWidget* target = edit;
    while (target->focusProxy())
        target = target->focusProxy();
    return edit->window()->focusWidget() == target;
}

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
        if (Workable(widget()))
            AfterTheCall(widget(), TakeFocus);
        return;
    }
    QAccessibleWidget::doAction(name);
}

void EditAsTyped(QLineEdit* edit, int start, int end, const QString& text) {
    if (!Typable(edit))
        return;
    if (TypingGoesTo(edit)) {
        Type(edit, start, end, text);
        return;
    }
    // Typing goes where the focus is: the line takes it first, so moving on from it afterwards is
    // leaving it, with the checks that leaving runs. Taking it leaves the field that has it, whose
    // check may ask through a window; so it is taken once the call has returned. A field whose
    // check keeps the focus keeps the typing too: then nothing goes in here.
    AfterTheCall(edit, [start, end, text](QWidget* control) {
        const QPointer<QLineEdit> line(static_cast<QLineEdit*>(control));
        if (line->isReadOnly())
            return;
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

} // namespace widgets
