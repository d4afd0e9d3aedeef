#pragma once
// What a screen reader is told, filtered once for every accessible object:
//  - an object that stands in for another one which has the focus for it (a list's or a spin box's
//    line, a rich edit's editor: widgets whose focus proxy is another widget) tells its caret,
//    selection and text changes as that other one's: a reader follows the caret of the object it
//    holds as the focus only, and hears nothing else of the stand-in;
//  - a control not on screen (a form being built and filled before it is shown, a page not shown)
//    tells nothing but that it is hidden or gone, and of controls shown or hidden together only the
//    outermost tells it, once the event loop turns: a reader would work through every such event
//    before it gets to the first stops of the window that then shows;
//  - a value change of an object that has no value to read (a text field) is not told, nor a text
//    set to what it held already;
//  - a control that takes the focus tells it before anything else it or the control it left tells (a
//    line reached by Tab selects its text first, a field left writes its value anew, and Qt tells
//    those first), and once; a focus Qt tells for a control that
//    no longer has it (a field's check put it back) is told of the control that has it; a caret or
//    selection of a control without the focus is not told.
#include <QAccessible>

namespace widgets {

// Installs the filter (once), before any event reaches the platform's accessibility bridge.
void InstallAccessibleEventFilter();

// Where the filtered events go instead of the bridge, until called again with nullptr; returns the
// one set before. For tests that hear what a screen reader would hear.
QAccessible::UpdateHandler SendFilteredAccessibleEventsTo(QAccessible::UpdateHandler sink);

} // namespace widgets
