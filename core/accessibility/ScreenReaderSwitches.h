#pragma once
// A screen reader started while the program runs reaches it. The session's accessibility switches
// (org.a11y.Status: IsEnabled, ScreenReaderEnabled) say whether programs are to join the accessibility
// bus; Qt 6.4 reads them only when the bus's service appears and watches no change of them, and where
// the bus's address stands on the X root window it connects before its bridge listens and so misses
// the switches' first change. The program keeps its own view of the two switches, from their change
// signals (a value the signal lacks read without waiting), and switches Qt's bridge on while either is
// on and off when both are off: connecting it to the bus first if it is not yet. Nothing is done while
// the switches stay as they are, nor where Qt keeps the bridge on whatever they say
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, AT_SPI_BUS_ADDRESS).
namespace accessibility {

// Starts following; once is enough, later calls do nothing. Does nothing off AT-SPI (offscreen).
void FollowScreenReaderSwitches();

} // namespace accessibility
