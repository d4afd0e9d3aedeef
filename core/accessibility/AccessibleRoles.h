#pragma once
// The roles the program's windows and containers have for assistive technology. A screen reader
// reads a focus change only inside the window that is active: it walks up from the focused control
// to the nearest object with a window's role and drops the event when that is not the active
// window. So every window the program shows has a window's role (and tells whether it is active),
// and nothing inside a window has one: the panels and plain frames, which Qt would make frames, are
// panes, and a form put into a dialog host for its modal run is a part of that host, not a window.
// Lists tell the entry they show as their text, which is where a screen reader reads the value of
// a list that cannot be edited.
namespace accessibility {

// Installs the interfaces above. Installed once, by the first form, panel or list made.
void InstallAccessibleRoles();

} // namespace accessibility
