#pragma once
// On X under a window manager, which window of the program is active is what the X server's focus
// events say: a request for a window's activation counts for nothing until the window manager grants
// it (see ServerFocus.cpp).

namespace platform {

// Installed once, after the QApplication is made; does nothing off X.
void FollowServerFocus();

} // namespace platform
