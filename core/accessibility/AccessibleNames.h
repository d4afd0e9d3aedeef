#pragma once
// The name a screen reader gives a control nobody named: Qt's own dialogs (the file dialog, the print
// preview) caption their lists and fields with labels beside them but seldom make those labels their
// buddies, and a reader asks for a name, not for what stands nearby.
#include <QString>

class QWidget;

namespace accessibility {

// The caption a sighted user reads beside `control`, as it reads now, without its mnemonic: the label
// whose buddy it is (anywhere in its window), else the label that stands just before it in the same
// row of its layout (a form layout's label, the grid cell to its left, the item before it in a row
// box). Empty when there is none, and for a line that stands in for a list or spin box.
QString CaptionBeside(const QWidget* control);

} // namespace accessibility
