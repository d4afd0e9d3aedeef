#pragma once
// Captions that do not get the room they need: drawn cut with "…", their whole text then the
// control's tool tip (the hint line keeps the control's hint). Labels, radio and check buttons,
// panels, skin buttons and lists share these rules.
#include <QString>

class QEvent;
class QFontMetrics;
class QWidget;

namespace elision {

// What a caption shows in `room` pixels: the whole text, or its start with "…".
QString Fit(const QFontMetrics& fm, const QString& text, int room);
// The least width a caption may be given: a few letters and "…", never more than the whole text.
int LeastWidth(const QFontMetrics& fm, const QString& text);
// Records that w shows `shown` for `text`: while the text is cut, the whole text is w's tool tip
// and `shown` its property "elidedText"; once it fits again, the tool tip it had before comes back.
void Show(QWidget* w, const QString& text, const QString& shown);
// Events after which the room a caption has, or its font, may have changed; a tool tip asked for is
// brought up to date first.
bool RoomMayChange(const QEvent* event);
// What w draws in place of its text while cut; empty while its text shows whole.
QString ElidedText(const QWidget* w);

} // namespace elision
