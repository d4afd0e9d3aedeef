/*
 * A hand-drawn flat button with no frame at rest, and a rounded rectangle when hovered or pressed.
 * The icon and caption are centred together as one block, and a dotted rectangle marks keyboard
 * focus. The size hint fits the caption and icon with padding and is never below 23 pixels either
 * way. TSpeedButtonEx only adds its own kind flag.
 */
#include "core/widgets/SpeedButtonEx.h"

#include "core/FormBase.h"
#include "core/accessibility/InputAccessible.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
const QColor kAccent(31, 78, 121);
}

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkSpeedButton);
    // Reachable by Tab, but a click leaves the focus in the field being edited, as the original
    // speed buttons did: leaving a field runs its range check.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize TSpeedButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The caption gets 6 pixels of padding on each side, and an icon adds its width plus a 4 pixel
    // gap. For example, a 40 pixel caption with a 16 pixel icon gives 40+12+16+4=72.
    int w = fm.horizontalAdvance(text()) + 12;
    if (!icon().isNull())
        w += iconSize().width() + 4;
    return QSize(qMax(w, 23), qMax(fm.height() + 8, 23));
}

QSize TSpeedButton::minimumSizeHint() const { return QSize(16, sizeHint().height()); }

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 pixel antialiased outline on whole pixels.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hover = underMouse() && isEnabled();
    if (isDown()) {
        p.setPen(kAccent);
        p.setBrush(QColor(196, 214, 233));
        p.drawRoundedRect(r, 3, 3);
    } else if (hover) {
        p.setPen(QColor(125, 158, 191));
        p.setBrush(QColor(229, 238, 247));
        p.drawRoundedRect(r, 3, 3);
    }

    QRect content = rect().adjusted(3, 0, -3, 0);
    if (!icon().isNull()) {
        const QSize is = iconSize();
        const QFontMetrics fm(font());
        const int total = is.width() + (text().isEmpty() ? 0 : 4 + fm.horizontalAdvance(text()));
        // When the block is wider than the content, it starts at the content's left edge instead
        // of going negative.
        const int x = content.left() + qMax(0, (content.width() - total) / 2);
        icon().paint(&p, QRect(QPoint(x, (height() - is.height()) / 2), is), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        content.setLeft(x + is.width() + 4);
        if (text().isEmpty())
            content = QRect();
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        // With an icon, the block's centring has already placed the text, so it is drawn
        // left-aligned after the icon.
        p.drawText(content, (icon().isNull() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter)
                                | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kAccent, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so holding the key down gives only one click.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

TSpeedButtonEx::TSpeedButtonEx(QWidget* parent) : TSpeedButton(parent) {
    setVclKinds(this, vkSpeedButton | vkSpeedButtonEx);
}
