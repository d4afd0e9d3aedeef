#pragma once
// What a screen reader is told, filtered once for every accessible object:
//  - an object that stands in for another one which has the focus for it (a list's or a spin box's
//    line, a rich edit's editor: widgets whose focus proxy is another widget) tells its caret,
//    selection and text changes as that other one's: a reader follows the caret of the object it
//    holds as the focus only, and hears nothing else of the stand-in;
//  - a control not on screen (a form being built and filled before it is shown, a page not shown)
//    tells nothing but that it is hidden or gone, and of controls shown or hidden together only the
//    outermost tells it, once the work they set off has settled (`WhenSettled`): a reader would work
//    through every such event before it gets to the first stops of the window that then shows, and a
//    control shown and hidden again meanwhile (a scroll bar while the layout finds its size) tells
//    nothing;
//  - a value change of an object that has no value to read (a text field) is not told, nor a text
//    set to what it held already;
//  - the focus is told once the event loop turns, of the control that has it then (if a hand could
//    reach it), and once: a control that held it only on the way (the button Tab reached before a
//    field's check put the focus back, the one a closing box gave it to) is not told, and what a field
//    left tells meanwhile waits behind it; a control that had it back within the same change (the
//    field whose check put the focus back to it) is not told again; a control
//    that tells its caret or selection as it takes the focus (a line reached by Tab) is told first, at
//    once; a caret or selection of a control without the focus is not told;
//  - the focus is told only in the window Qt has activated (or a popup over it), not as soon as the
//    window system gives a window the keys: a window activated tells the control it gives the keys
//    back to, and what that control told while its window waited (its value written anew after a box)
//    is read with its focus;
//  - an item view is told with its current item, and that item, while it is still the view's current
//    one, also answers the view's description (`ArrivalDescription`): a reader says the description of
//    the focus, not of the view around it.
#include <QAccessible>

#include <functional>

namespace accessibility {

// Installs the filter (once), before any event reaches the platform's accessibility bridge.
void InstallAccessibleEventFilter();

// What the item a view was reached on says beside itself: the view's description while the focus is
// still on that item (a reader says the description of the focus, not of the view around it); else
// nothing.
QString ArrivalDescription(QAccessibleInterface* item);

// Runs `then` from the event loop once the work queued so far, and all it queues in turn, is done
// (posted events and queued calls: layouts, scroll bars shown or hidden by their range): what a
// window's showing set off has settled. Timers and the window system's events do not count.
void WhenSettled(std::function<void()> then);

} // namespace accessibility
