#include "core/widgets/SkinButton.h"

#include "core/FormBase.h"
#include "core/widgets/Elision.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/SkinImages.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
constexpr QSize kTitleSize(13, 13);   // used when a title picture is missing
constexpr QSize kWideSize(265, 34);
constexpr int kSlice = 10;            // fixed end columns of a wide button picture
constexpr int kLeftCaptionX = 25;
constexpr int kPictureGap = 10;
constexpr int kPictureTop = 4;
const QColor kFuchsia(255, 0, 255);

// Halves go to the even neighbour, as the layout rules of the wide button ask.
int roundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

TSkinButton::TSkinButton(QWidget* parent) : TSkinButton(sbsClose, parent) {}

TSkinButton::TSkinButton(TSkinButtonStyle style, QWidget* parent) : QAbstractButton(parent) {
    // Screen readers find a button named by its caption that they can press while it is on screen.
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkSkinButton);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    applyStyle(style);
}

TSkinButton::~TSkinButton() = default;

QStringList TSkinButton::BitmapNames(TSkinButtonStyle style) {
    switch (style) {
    case sbsMin: return {QStringLiteral("fbMin"), QStringLiteral("fbMinMove"), QStringLiteral("fbMinDown")};
    case sbsMax: return {QStringLiteral("fbMax"), QStringLiteral("fbMaxMove"), QStringLiteral("fbMaxDown")};
    case sbsNormal:
        return {QStringLiteral("fbNormal"), QStringLiteral("fbNormalMove"), QStringLiteral("fbNormalDown")};
    case sbsClose: return {QStringLiteral("fbClose"), QStringLiteral("fbCloseMove"), QStringLiteral("fbCloseDown")};
    case sbsHelp: return {QStringLiteral("fbHelp"), QStringLiteral("fbHelpMove"), QStringLiteral("fbHelpDown")};
    case sbsBtn: return {QStringLiteral("btnUp"), QStringLiteral("btnMove"), QStringLiteral("btnDown")};
    }
    return {};
}

void TSkinButton::setSkinButtonStyle(TSkinButtonStyle style) {
    if (style != m_style)
        applyStyle(style);
}

void TSkinButton::applyStyle(TSkinButtonStyle style) {
    m_style = style;
    const QStringList names = BitmapNames(style);
    m_up = LoadSkinImage(names.at(0));
    m_hotBmp = LoadSkinImage(names.at(1));
    m_down = LoadSkinImage(names.at(2));

    const QSize nominal = style == sbsBtn ? kWideSize : kTitleSize;
    const QSize hot = m_hotBmp.isNull() ? nominal : m_hotBmp.size();
    if (style == sbsBtn) {
        // Height follows the picture whatever a layout asks; the width stays the layout's.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(hot.height());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setFixedSize(hot);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    updateAccessibleName();
    updateGeometry();
    update();
}

void TSkinButton::setPicture(const QPixmap& picture) {
    m_picture = picture;
    if (!m_picture.isNull() && !m_picture.hasAlphaChannel())
        m_picture.setMask(m_picture.createMaskFromColor(kFuchsia, Qt::MaskInColor));
    update();
}

void TSkinButton::setHavePicture(bool on) {
    if (on == m_havePicture)
        return;
    m_havePicture = on;
    update();
}

void TSkinButton::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TSkinButton::setDownIn(bool on) {
    if (on == m_downIn)
        return;
    m_downIn = on;
    update();
}

bool TSkinButton::showsDownLook() const {
    return (m_pressed && m_hot) || (m_style == sbsBtn && m_downIn);
}

QString TSkinButton::shownCaption() const {
    if (m_style != sbsBtn)
        return text();
    return fittedCaption().shown;
}

const TSkinButton::FittedCaption& TSkinButton::fittedCaption() const {
    // A centred caption keeps clear of the rounded ends; a left one starts at its own place.
    int room = width() - 2 * kSlice;
    if (m_havePicture && !m_picture.isNull())
        room -= m_picture.width() + kPictureGap;
    else if (m_alignment & Qt::AlignLeft)
        room = width() - kLeftCaptionX - kSlice;
    const QString caption = text();
    const QFont f = font();
    if (room != m_fitted.room || caption != m_fitted.text || f != m_fitted.font) {
        const QFontMetrics fm(f);
        m_fitted.shown = elision::Fit(fm, caption, room);
        m_fitted.width = fm.horizontalAdvance(m_fitted.shown);
        m_fitted.text = caption;
        m_fitted.room = room;
        m_fitted.font = f;
    }
    return m_fitted;
}

TSkinButton::CaptionLayout TSkinButton::captionLayout() const {
    CaptionLayout layout;
    if (m_style != sbsBtn)
        return layout;
    const QFontMetrics fm(font());
    const int w = fittedCaption().width;
    const int h = fm.height();
    const int y = roundEven((height() - h) / 2.0);
    if (m_havePicture && !m_picture.isNull()) {
        // Icon and caption centred as one group; the alignment does not apply.
        const int pw = m_picture.width();
        const int x0 = roundEven((width() - w - pw - kPictureGap) / 2.0);
        layout.hasPicture = true;
        layout.picture = QPoint(x0, kPictureTop);
        layout.caption = QPoint(x0 + pw + kPictureGap, y);
    } else if (m_alignment & Qt::AlignLeft) {
        layout.caption = QPoint(kLeftCaptionX, y);
    } else {
        layout.caption = QPoint(roundEven((width() - w) / 2.0), y);
    }
    return layout;
}

QSize TSkinButton::sizeHint() const {
    if (m_style != sbsBtn)
        return m_hotBmp.isNull() ? kTitleSize : m_hotBmp.size();
    const int h = m_hotBmp.isNull() ? kWideSize.height() : m_hotBmp.height();
    const int maxW = m_hotBmp.isNull() ? kWideSize.width() : m_hotBmp.width();
    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(text()) + 2 * kLeftCaptionX;
    if (m_havePicture && !m_picture.isNull())
        w += m_picture.width() + kPictureGap;
    return QSize(qBound(90, w, maxW), h);
}

QSize TSkinButton::minimumSizeHint() const {
    return m_style == sbsBtn ? QSize(2 * kSlice, sizeHint().height()) : sizeHint();
}

void TSkinButton::drawSliced(QPainter& p, const QPixmap& bitmap) const {
    // The ends are copied as they are so the rounded corners keep their shape; the middle is copied
    // too and only stretched when a layout makes the button wider than its picture.
    const int bw = bitmap.width(), bh = bitmap.height();
    const int w = width(), h = height();
    p.drawPixmap(QRect(0, 0, kSlice, h), bitmap, QRect(0, 0, kSlice, bh));
    const int middle = w - 2 * kSlice;
    if (middle > 0)
        p.drawPixmap(QRect(kSlice, 0, middle, h), bitmap, QRect(kSlice, 0, qMin(middle, bw - 2 * kSlice), bh));
    p.drawPixmap(QRect(w - kSlice, 0, kSlice, h), bitmap, QRect(bw - kSlice, 0, kSlice, bh));
}

void TSkinButton::drawFallback(QPainter& p, bool down) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = palette().color(QPalette::Button);
    if (down)
        fill = fill.darker(115);
    else if (m_hot)
        fill = fill.lighter(106);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(fill);
    p.drawRoundedRect(r, 3, 3);
}

void TSkinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = showsDownLook();
    const QPixmap& face = (m_hot && !m_hotBmp.isNull()) ? m_hotBmp : m_up;

    if (face.isNull()) {
        drawFallback(p, down);
    } else if (m_style == sbsBtn) {
        drawSliced(p, face);
        if (down && !m_down.isNull())
            drawSliced(p, m_down);
    } else {
        p.drawPixmap(0, 0, face);
        if (down && !m_down.isNull())
            p.drawPixmap(0, 0, m_down);
    }

    if (m_style == sbsBtn) {
        const CaptionLayout layout = captionLayout();
        if (layout.hasPicture)
            p.drawPixmap(layout.picture, m_picture);
        const QFontMetrics fm(font());
        const FittedCaption& fitted = fittedCaption();
        const QString caption = fitted.shown;
        elision::Show(this, text(), caption);
        p.setFont(font());
        p.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
        // Unclipped below the line: glyphs from a fallback font (CJK) reach lower than this font.
        p.drawText(QRect(layout.caption, QSize(fitted.width + 1, fm.height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption);
    }

    if (hasFocus()) {
        // Keyboard users need to see where they are; the pictures carry no focus state. Title
        // buttons sit on the dark title bar, the wide ones on light artwork.
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        if (m_style == sbsBtn) {
            p.setPen(QPen(QColor(31, 78, 121, 170), 1.2));
            p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2.5, 2.5);
        } else {
            p.setPen(QPen(QColor(255, 255, 255, 190), 1));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
    }
}

void TSkinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_hot = rect().contains(event->position().toPoint());
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void TSkinButton::mouseMoveEvent(QMouseEvent* event) {
    // While the button is held Qt sends no leave event, so hot follows the pointer position.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_hot) {
        m_hot = inside;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TSkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    const QPointer<TSkinButton> self(this);
    // clicked() runs here, before the style toggle: the title-bar handler acts on the style the
    // button had when it was clicked.
    QAbstractButton::mouseReleaseEvent(event);
    if (!self)
        return;
    m_pressed = false;
    afterClick();
    update();
}

void TSkinButton::afterClick() {
    // The maximise/restore button shows what the next click will do.
    if (m_style == sbsMax)
        applyStyle(sbsNormal);
    else if (m_style == sbsNormal)
        applyStyle(sbsMax);
}

void TSkinButton::enterEvent(QEnterEvent* event) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSkinButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    if (m_hot) {
        m_hot = false;   // pressed stays until the button comes up
        update();
    }
}

void TSkinButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        const QPointer<TSkinButton> self(this);
        click();
        if (self)
            afterClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TSkinButton::keyReleaseEvent(QKeyEvent* event) {
    const bool spaceClick = event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown();
    const QPointer<TSkinButton> self(this);
    QAbstractButton::keyReleaseEvent(event);
    if (spaceClick && self)
        afterClick();
}

void TSkinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_hot = false;
        m_pressed = false;
    }
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

bool TSkinButton::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange)
        updateAccessibleName();
    else if (elision::RoomMayChange(event))
        elision::Show(this, text(), shownCaption());
    return QAbstractButton::event(event);
}

namespace {
// Names of the title-bar buttons that have no hint (yet) to say what they do.
QString styleName(TSkinButtonStyle style) {
    switch (style) {
    case sbsMin: return QStringLiteral("Minimise");
    case sbsMax: return QStringLiteral("Maximise");
    case sbsNormal: return QStringLiteral("Restore");
    case sbsClose: return QStringLiteral("Close");
    case sbsHelp: return QStringLiteral("Help");
    case sbsBtn: break;
    }
    return QString();
}
} // namespace

void TSkinButton::updateAccessibleName() {
    // Title-bar buttons draw no caption; their hint, or else their style, says what they do. A name
    // set from outside is left alone.
    QString wanted;
    if (m_style != sbsBtn && text().isEmpty()) {
        wanted = hintOf(this);
        if (wanted.isEmpty())
            wanted = styleName(m_style);
    }
    if (accessibleName() != m_autoAccessibleName)
        return;
    m_autoAccessibleName = wanted;
    setAccessibleName(wanted);
}
