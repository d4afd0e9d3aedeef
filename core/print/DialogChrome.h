#pragma once
// Small pieces the print and export dialogs share: the title on the skinned title bar, the status
// line, and a label's hint handed on to the edit it captions.
#include "core/FormBase.h"

#include <QLabel>
#include <QPalette>

namespace printdialogs {

// White bold text on the title bar, over the title pictures.
inline void StyleTitle(QLabel* title, const QPoint& at, int width) {
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(pal);
    title->setGeometry(at.x(), at.y() - 4, width, 20);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);   // the title bar still drags the window
    title->raise();
}

inline void StyleHintLine(QLabel* hint, const QPoint& at, int width) {
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, QColor(0x33, 0x41, 0x55));
    hint->setPalette(pal);
    hint->setGeometry(at.x(), at.y() - 4, width, 18);
    hint->setAccessibleName(QStringLiteral("Hint"));
    hint->raise();
}

// Pointing at the edit shows the hint of its caption label.
inline void CopyLabelHint(QWidget* label, QWidget* edit, const MouseMoveHandler& handler) {
    setHint(edit, hintOf(label));
    setMouseMoveHandler(edit, handler);
}

} // namespace printdialogs
