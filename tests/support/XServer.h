#pragma once
// Asking the X server directly, over a connection of the test's own (libxcb): what the server has,
// whatever the program under test believes. Link the test with PkgConfig::XCB.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace testsupport {

template <class T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;
using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A connection to the display the environment names; check xcb_connection_has_error.
inline XConnection ConnectToX() { return XConnection(xcb_connect(nullptr, nullptr), &xcb_disconnect); }

// The window that has the X keyboard focus (a round trip to the server).
inline xcb_window_t FocusOf(xcb_connection_t* x) {
    XReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr), &std::free);
    return focus ? focus->focus : xcb_window_t(XCB_NONE);
}

// The atom named `name`, made if the server has none yet; XCB_NONE if the server did not answer.
inline xcb_atom_t AtomOf(xcb_connection_t* x, const char* name) {
    XReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return atom ? atom->atom : xcb_atom_t(XCB_NONE);
}

} // namespace testsupport
