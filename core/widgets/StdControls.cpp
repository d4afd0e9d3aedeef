#include "core/widgets/StdControls.h"

#include "core/FormBase.h"

#include <QMouseEvent>
#include <QPainter>

// --- TPanel

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setVclKinds(this, vkPanel);
    setFrameShape(QFrame::NoFrame);
}

void TPanel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TPanel::setColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

// --- TImage

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setVclKinds(this, vkImage);
    setMouseTracking(true);   // the frame images change the cursor near the window edges
}

void TImage::setPicture(const QPixmap& picture) {
    m_picture = picture;
    QLabel::setPixmap(picture);   // keeps the picture role for screen readers; drawn by paintEvent
    rebuildShown();
    updateGeometry();
    update();
}

void TImage::setStretch(bool on) {
    if (on == m_stretch)
        return;
    m_stretch = on;
    update();
}

void TImage::setCenter(bool on) {
    if (on == m_center)
        return;
    m_center = on;
    update();
}

void TImage::setTransparent(bool on) {
    if (on == m_transparent)
        return;
    m_transparent = on;
    rebuildShown();
    update();
}

void TImage::rebuildShown() {
    m_shown = m_picture;
    if (!m_transparent || m_picture.isNull() || m_picture.hasAlphaChannel())
        return;
    // The bottom-left pixel names the colour that lets the picture below show through.
    const QImage image = m_picture.toImage();
    const QColor key = image.pixelColor(0, image.height() - 1);
    m_shown.setMask(m_shown.createMaskFromColor(key, Qt::MaskInColor));
}

QSize TImage::sizeHint() const { return m_picture.isNull() ? QSize(16, 16) : m_picture.size(); }

QSize TImage::minimumSizeHint() const { return QSize(0, 0); }

void TImage::paintEvent(QPaintEvent*) {
    if (m_shown.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_shown);
    } else if (m_center) {
        p.drawPixmap((width() - m_shown.width()) / 2, (height() - m_shown.height()) / 2, m_shown);
    } else {
        p.drawPixmap(0, 0, m_shown);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    m_pressedInside = event->button() == Qt::LeftButton;
    emit mousePressed(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressedInside && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressedInside = false;
    emit mouseReleased(event);
    if (click)
        emit clicked();
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
    QLabel::mouseMoveEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) { emit doubleClicked(event); }

// --- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setVclKinds(this, vkLabel);
    // Captions and hints come from language files: shown as the characters they are, never as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setWordWrap(false);
}

TLabel::TLabel(const QString& text, QWidget* parent) : TLabel(parent) { setText(text); }

void TLabel::mousePressEvent(QMouseEvent* event) {
    m_pressedInside = event->button() == Qt::LeftButton;
    emit mousePressed(event);
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressedInside && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressedInside = false;
    emit mouseReleased(event);
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(event);
    QLabel::mouseDoubleClickEvent(event);
}

void TLabel::enterEvent(QEnterEvent* event) {
    emit mouseEntered();
    QLabel::enterEvent(event);
}

void TLabel::leaveEvent(QEvent* event) {
    emit mouseLeft();
    QLabel::leaveEvent(event);
}

// --- TShape

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setVclKinds(this, vkShape);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setPenColor(const QColor& color) {
    m_penColor = color;
    update();
}

void TShape::setPenWidth(int width) {
    m_penWidth = qMax(0, width);
    update();
}

void TShape::setBrush(const QBrush& brush) {
    m_brush = brush;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pen lies inside the control, as wide as asked.
    const qreal half = m_penWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setBrush(m_brush);
    if (m_penWidth > 0) {
        QPen pen(m_penColor, m_penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawRect(r);
}

// --- thin controls

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) { setVclKinds(this, vkComboBox); }
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setVclKinds(this, vkEdit); }
TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) { setVclKinds(this, vkCheckBox); }
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) { setVclKinds(this, vkRadioButton); }
TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setVclKinds(this, vkGroupBox); }
TButton::TButton(QWidget* parent) : QPushButton(parent) { setVclKinds(this, vkButton); }
TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) { setVclKinds(this, vkBitBtn | vkButton); }
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) { setVclKinds(this, vkMemo); }
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) { setVclKinds(this, vkPageControl); }

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) { setVclKinds(this, vkStringGrid); }

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0)
        return;
    if (col >= columnCount())
        setColumnCount(col + 1);
    if (row >= rowCount())
        setRowCount(row + 1);
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) { setVclKinds(this, vkTabSheet); }

void TTabSheet::setCaption(const QString& caption) {
    m_caption = caption;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            if (const int index = tabs->indexOf(this); index >= 0)
                tabs->setTabText(index, caption);
            break;
        }
}
