#pragma once
// The colours every generated picture shares: one accent and its neutrals.
#include <QColor>

namespace artwork {

inline const QColor kAccent(0x1f, 0x4e, 0x79);
inline const QColor kAccentDark(0x14, 0x34, 0x52);
inline const QColor kPaper(0xf6, 0xf8, 0xfb);
inline const QColor kInk(0x1d, 0x27, 0x33);

} // namespace artwork
