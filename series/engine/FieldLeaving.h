#pragma once
// The leaving of an input field, as the engine's forms and the KTE variant forms both see it: when the
// focus going out leaves the field, its check, and what a refusing check does to what took the focus.
#include <QtCore/qnamespace.h>

#include <functional>

class QObject;
class QWidget;

namespace series {

// Whether `inner` is `outer` or lies inside it.
bool Within(const QWidget* outer, const QObject* inner);

// Whether the focus going out of `field` for `reason` leaves it; `taking` is then what took the focus
// (nullptr where nothing has it). Another window, a part of the field, or a popup (a menu, the field's
// own list) taking the focus is no leaving. Another list's popup opening is one, taken by that list's
// popup, whether Qt gives the popup the focus or not (it does from the list's second opening on).
bool LeavesField(const QWidget* field, Qt::FocusReason reason, QWidget*& taking);

// Whether the focus coming into `field` enters it: not while another list's popup is up, whose opening
// left the field (a check that refused it takes the focus back before the popup has opened), nor while
// another field's check runs (its box's window going gives the focus back where Tab had taken it, on
// the way back into the checked field).
bool EntersField(const QWidget* field);

// Runs the check of `field` and tells whether it passed: only its own answer counts, not a refusal an
// earlier check left behind.
bool FieldCheckPasses(const QWidget* field, const std::function<void()>& check);

// A field's check refused the leaving of the field (its box shown, the focus back in it): what took the
// focus gets nothing of it and the focus ends in the field. A list whose popup took it closes, and the
// rest of the pointer press that moved the focus (its delivery, its release) never reaches the control.
void RefuseWhatTookTheFocus(QWidget* field, QWidget* taking, Qt::FocusReason reason);

} // namespace series
