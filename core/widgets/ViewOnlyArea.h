#pragma once
// A scroll area that is only a view onto controls, for the keyboard as for the eye.
//
// Qt's area takes the focus itself: a Tab stops on it with nothing to show, and a click on anything
// in it that takes no focus (a picture, a label, the "..." button) moves the focus onto the area,
// where typed keys reach nothing; a window closed later then gives the focus back to the area, not to
// the field the user was in. And it scrolls to a control only when Tab moves the focus from inside
// it, while the focus also arrives by Tab wrapping round from a control outside the area, by a
// shortcut, from assistive technology or when a closed window hands it back.
class QScrollArea;

// The area becomes a view only: it takes no focus, so it is no Tab stop and never keeps the focus
// for itself; and from now on whenever a control inside it gets the focus, and when the area is shown
// again or resized, the area (and any area nested in it that holds the control) scrolls the focused
// control into view, but not while a mouse button is down.
void MakeViewOnly(QScrollArea* area);
