#pragma once
// A screen reader started while the program runs reaches it. The session's accessibility switches
// (org.a11y.Status: IsEnabled, ScreenReaderEnabled) say whether programs are to join the accessibility
// bus; Qt 6.4 reads them once, when the bus service appears, and watches no change of them, so a program
// started on a desktop without a screen reader stayed off the bus when the user then started one. The
// program watches the switches and has Qt's bridge read them again when they change: it joins the bus
// (and leaves it) as they say, as Qt does at start. Nothing is done while they stay as they are.
namespace accessibility {

// Starts watching; once is enough, later calls do nothing. Does nothing off AT-SPI (offscreen).
void FollowScreenReaderSwitches();

} // namespace accessibility
