#pragma once
// Pictures the settings dialog draws itself: the flags of the language list and the About picture.
#include <QPixmap>

namespace settings {

inline constexpr int kFlagWidth = 80;
inline constexpr int kFlagHeight = 18;

// The flag of picture index 0 to 9 (the order of the language page's flag list).
QPixmap FlagPicture(int index);
QPixmap AboutPicture(const QSize& size);

} // namespace settings
