#pragma once
// One gate between assistive technology and every accessible object of every window the program
// shows: the program's own interfaces and Qt's (tables, trees and their cells, memos, date and spin
// boxes, the file dialog's and the print preview's controls). Each interface a screen reader is given
// stands over the one the program or Qt made for the object and passes on what it is asked, except:
//  - nothing changes an object no hand could work (disabled, not on screen, or in a window a modal
//    window blocks): no action is offered or done, no text, caret, selection, row or value is set;
//  - a read-only text takes no text, and a text takes none that the check typing meets refuses (a
//    spin box's validator); a value only within the range the object states;
//  - no cell of a table, tree or list takes text: a hand edits a cell only in the editor its view
//    opens, and a cell no hand can edit tells that it is read-only;
//  - only the control with the keys (the focus widget of the active window) says it is focused, and
//    its current part (a view's item, a tab bar's tab) while it has them (an editor open in a view
//    counts as the view's);
//  - no heading a sighted user does not see: a view's hidden header (a grid's row numbers) is neither
//    among the view's children nor its cells' header;
//  - the text's pieces (character, word, sentence, line) and attribute runs are answered from the
//    text itself (accessibility/TextBoundaries), so every text is read whole and no question goes
//    unanswered.
// Installed with the program's interfaces, after them, so it stands over all of them.
#include <QAccessible>

namespace accessibility {

// Installs the gate, or moves it over the interfaces installed since: called by every install of
// the program's interfaces, after its own factory. Installs the filter of what a screen reader is
// told (AccessibleEvents) and the guard of what a client may call over the bus (AccessibleBusGuard)
// too.
void RaiseAccessibleGate();

// The index the gate gives the child Qt numbers `child` among the object's children (an event's child):
// -1 for a child it does not show (a cell of a hidden header).
int GatedChildIndex(QObject* object, int child);

} // namespace accessibility
