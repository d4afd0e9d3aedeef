#pragma once
// What assistive technology does to an input is what the user's own hand does. Qt's own interfaces
// carry an action out as the program would: Toggle on a check box or radio button calls toggle(), and
// a text set through the accessible text interface calls setText(). The forms run their handlers
// only on the user's changes (clicked, textEdited, activated), so such an action would change what
// the screen shows and nothing else. The interfaces made here do the user's thing instead: Toggle is
// a click, and a text set, inserted or deleted is an edit through the line edit's own editing, as
// typing is (validator, length limit, undo, modified flag and textEdited all see it).
// What an action sets off (a click, the focus moving on) runs once the accessibility call has
// returned, as Qt's own Press does: it may open a modal window, and the screen reader waits for
// the call's answer.
#include "core/accessibility/TextBoundaries.h"

#include <QAccessibleWidget>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace accessibility {

// An editable line as assistive technology sees it: read through the text interface and edited
// through replaceText, which a value set, an insertion and a deletion all come down to.
class TypedTextAccessible : public QAccessibleWidget,
                            public PlainTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType t) override;
    // The focus is taken once the call has returned (leaving a field may ask through a window).
    void doAction(const QString& name) override;
    void setText(QAccessible::Text t, const QString& text) override;
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
};

// Whether a control can be worked as a hand works it: enabled, on screen, and in a window no modal
// window blocks (Qt's rule for a click). A pointer could not reach it otherwise, and a form or dialog
// that is not shown takes no command.
bool Workable(const QWidget* control);

// The widget that has the focus for `widget`: the last of its focus proxies (a list for its line, a
// rich edit for its editor), or the widget itself.
QWidget* FocusHolder(QWidget* widget);

// Makes check boxes, radio buttons, push and tool buttons (the program's and Qt's own, in Qt's
// dialogs too), the program's skin and speed buttons, the labels that work as buttons, lists and
// line edits answer assistive technology with the interfaces above: every action runs once the call
// has returned, and only if the control can still be worked then (the gate, AccessibleGate, refuses
// what no hand could do when it is asked). Installed once, by the first such control made.
void InstallInputAccessibility();

// Names a button (or a label that works as one) for screen readers after a caption label, as the
// caption reads when a screen reader asks: a result row's explanation "?" after its row, whose caption
// a form may set after it is translated or change with the mounting. A name given with
// setAccessibleName comes first; a caption gone or empty leaves the control its own caption.
void NameAfterCaption(QWidget* control, const QLabel* caption);
// The same for a button whose own caption still says something beside its row's name (a unit
// button's unit): that caption, as it reads when asked, goes before its description. A `heading`
// (the result grid's "Unit" column) follows the row's caption in the name, so the row's unit button
// is not read as its explanation button is ("Load factor, Unit").
void NameAfterCaptionTellingOwnText(QWidget* control, const QLabel* caption, const QLabel* heading = nullptr);

// Names `form`'s window after the title its title bar shows: the text of the first of `titleBar`'s
// own labels that is not hidden and has one, as it reads at the call (in the language it is shown
// in), so a caller names the window again when the title changes. The skinned windows, the dialogs
// on TFrmShell and the main window, draw their title as a label over pictures, which neither the
// window manager nor a screen reader reads; a dialog's host takes the name too. Without such a label
// the window keeps the name it had.
void NameAfterTitleBar(QWidget* form, const QWidget* titleBar);

// Replaces the text from `start` to `end` by `text` as typing would, once the accessibility call has
// returned (a field's check may ask through a window): what its validator refuses stays out, and a
// read-only, disabled, hidden or blocked line edit takes nothing. A line that does not have the focus
// takes it first (leaving another field runs that field's checks) and takes the text only when the
// focus came.
void EditAsTyped(QLineEdit* edit, int start, int end, const QString& text);

// A caption as a screen reader says it: "&Print" reads "Print", "A && B" reads "A & B".
QString CaptionWithoutMnemonic(const QString& caption);

} // namespace accessibility
