#pragma once
// The mouse wheel scrolls; it changes a control only when the user chose that control.
//
// Qt turns a list, a number step, a date, a slider or a row of page tabs when the wheel passes over
// it, and gives it the keyboard focus on the way. Scrolling a tall form then changed whatever passed
// under the pointer, values the user never chose. The program style guards every such control
// (ProgramStyle::polish, so every window gets it): while it lacks the keyboard focus it lets the
// wheel on to what holds it, as a control that ignores the wheel does, so the page or form scrolls
// where it can; the wheel no longer gives it the focus. The control the user clicked or moved the
// keys to takes the wheel as before.
class QWheelEvent;
class QWidget;

namespace widgets {

// Whether the wheel changes the control's value (a scroll bar only scrolls, so it is not one).
bool WheelChangesValue(const QWidget* w);

// Guards such a control; a second call changes nothing.
void GuardWheel(QWidget* control);

// Offers the wheel event to the parents of `from`, nearest first, as Qt does when a control ignores
// it: up to its window, until one takes it. Whether one took it.
bool PassWheelToParents(QWidget* from, const QWheelEvent& event);

} // namespace widgets
