#include "core/widgets/StdControls.h"

#include "core/FormBase.h"
#include "core/accessibility/AccessibleRoles.h"
#include "core/widgets/Elision.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/ProgramStyle.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableView>
#include <QTimer>

namespace {
// Qt lets a layout shrink these buttons no narrower than their whole caption: they may shrink as far
// as their least width, cutting the caption.
void mayShrink(QWidget* w) { w->setSizePolicy(QSizePolicy::Preferred, w->sizePolicy().verticalPolicy()); }

// A check box or radio button takes a click anywhere on the control as the form places and sizes it,
// not only on its mark and caption: voice control, dwell and eye-gaze clicks land at the middle of
// its extents, which on a control wider than its caption lies beyond the words.
bool TakesClickAt(const QAbstractButton* button, const QPoint& pos) { return button->rect().contains(pos); }
} // namespace

// --- TPanel

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    accessibility::InstallAccessibleRoles();   // a pane, not a frame
    setVclKinds(this, vkPanel);
    setFrameShape(QFrame::NoFrame);
}

void TPanel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    shownCaption();
    update();
}

void TPanel::setColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

QString TPanel::shownCaption() {
    const QString shown = elision::Fit(fontMetrics(), m_caption, contentsRect().width());
    elision::Show(this, m_caption, shown);
    return shown;
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    shownCaption();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QString shown = shownCaption();
    if (shown.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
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

void TImage::paintEvent(QPaintEvent* event) {
    if (m_shown.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A tall stretched picture (the window's sides, the button panel, the splash) is a scaled
        // fill the painting thread pool would share out, costing more than the painting itself.
        const QRect area = event->rect() & rect();
        if (area.height() > ProgramStyle::kBandRows)
            PaintInBands(&p, area, true, [&] { p.drawPixmap(rect(), m_shown); });
        else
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

bool TLabel::elides() const {
    return !wordWrap() && pixmap().isNull() && !text().contains(QLatin1Char('\n'));
}

QSize TLabel::minimumSizeHint() const {
    const QSize whole = QLabel::minimumSizeHint();
    if (!elides() || text().isEmpty())
        return whole;
    const QFontMetrics fm = fontMetrics();
    const int around = std::max(0, whole.width() - fm.horizontalAdvance(text()));
    return {std::min(whole.width(), around + elision::LeastWidth(fm, text())), whole.height()};
}

// Where the text is drawn: the contents less margin and indent (as QLabel places plain text).
QRect TLabel::textRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int in = indent();
    if (in < 0)
        in = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (alignment() & Qt::AlignRight)
        r.setRight(r.right() - in);
    else if (!(alignment() & Qt::AlignHCenter))
        r.setLeft(r.left() + in);
    return r;
}

QString TLabel::shownText() {
    QString shown = text();
    if (elides()) {
        const int room = textRect().width();
        if (room != m_fitted.room || shown != m_fitted.text || font() != m_fitted.font) {
            m_fitted.shown = elision::Fit(fontMetrics(), shown, room);
            m_fitted.text = shown;
            m_fitted.room = room;
            m_fitted.font = font();
        }
        shown = m_fitted.shown;
    }
    elision::Show(this, text(), shown);
    return shown;
}

void TLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    // What is left of a cut caption starts where the caption starts.
    const Qt::Alignment align = (alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    style()->drawItemText(&p, textRect(), int(align) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                          foregroundRole());
}

bool TLabel::event(QEvent* event) {
    if (elision::RoomMayChange(event))
        shownText();
    return QLabel::event(event);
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

ButtonLabel::ButtonLabel(QWidget* parent) : TLabel(parent) { accessibility::InstallInputAccessibility(); }

// --- thin controls

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    accessibility::InstallInputAccessibility();   // the list and the line edit of an editable list
    setVclKinds(this, vkComboBox);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { shownText(); });
}

void TComboBox::showPopup() {
    if (isVisible() && isEnabled())
        QComboBox::showPopup();
}

QString TComboBox::shownText() {
    if (isEditable())   // the line edit scrolls its text
        return currentText();
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    const QString shown = elision::Fit(fontMetrics(), currentText(), field.width() - 4);
    elision::Show(this, currentText(), shown);
    return shown;
}

void TComboBox::paintEvent(QPaintEvent* event) {
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = placeholderText();
    } else {
        opt.currentText = shownText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool TComboBox::event(QEvent* event) {
    if (elision::RoomMayChange(event))
        shownText();
    return QComboBox::event(event);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkEdit);
}

TCheckBox::TCheckBox(QWidget* parent) : ElidingButton(parent) {
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkCheckBox);
    mayShrink(this);
}
TRadioButton::TRadioButton(QWidget* parent) : ElidingButton(parent) {
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkRadioButton);
    mayShrink(this);
    // Every click starts with a press (the pointer's, a key's, click() and animateClick() alike).
    connect(this, &QAbstractButton::pressed, this, [this] { m_tickedAtPress = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        if (checked && !m_tickedAtPress)
            emit tickedByUser();
    });
}

bool TCheckBox::hitButton(const QPoint& pos) const { return TakesClickAt(this, pos); }
bool TRadioButton::hitButton(const QPoint& pos) const { return TakesClickAt(this, pos); }

TButton::TButton(QWidget* parent) : ElidingButton(parent) {
    accessibility::InstallInputAccessibility();
    setVclKinds(this, vkButton);
    mayShrink(this);
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setVclKinds(this, vkGroupBox); }
TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) { setVclKinds(this, vkBitBtn | vkButton); }
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) { setVclKinds(this, vkMemo); }
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    setVclKinds(this, vkPageControl);
    tabBar()->installEventFilter(this);
}

// Qt's tab widget is a Tab stop whose focus goes on to its tab bar. With the bar hidden (a form that
// turns its pages itself) that stop is a control nobody sees, and Tab from it finds the tab widget
// again: the keys would stay there. So the page control is a Tab stop only while its tabs show.
bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar()) {
        if (event->type() == QEvent::HideToParent)
            setFocusPolicy(Qt::NoFocus);
        else if (event->type() == QEvent::ShowToParent)
            setFocusPolicy(Qt::TabFocus);
    }
    return QTabWidget::eventFilter(watched, event);
}

namespace {
// The heading row of a string grid: each heading drawn as the grid draws a cell (its item's
// background, alignment and colour, the grid's font, elision and lines), not as a header's button;
// neither clicked nor dragged wider, as the row it stands for.
class HeadingRow : public QHeaderView {
public:
    explicit HeadingRow(QTableView* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
    }

    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(m_grid->verticalHeader()->defaultSectionSize());
        return size;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override {
        const auto data = [&](int role) { return model()->headerData(column, Qt::Horizontal, role); };
        QStyleOptionViewItem cell;
        cell.initFrom(m_grid);
        cell.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        if (cell.state & QStyle::State_Enabled)
            cell.palette.setCurrentColorGroup(QPalette::Normal);
        cell.widget = m_grid;
        cell.font = m_grid->font();
        cell.fontMetrics = QFontMetrics(cell.font);
        cell.textElideMode = m_grid->textElideMode();
        if (m_grid->wordWrap())
            cell.features |= QStyleOptionViewItem::WrapText;
        cell.text = data(Qt::DisplayRole).toString();
        if (!cell.text.isEmpty())
            cell.features |= QStyleOptionViewItem::HasDisplay;
        const QVariant alignment = data(Qt::TextAlignmentRole);
        cell.displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
        cell.backgroundBrush = qvariant_cast<QBrush>(data(Qt::BackgroundRole));
        if (const QVariant colour = data(Qt::ForegroundRole); colour.canConvert<QBrush>())
            cell.palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(colour));
        // The grid's lines take the last column and row of a cell's pixels.
        const int line = m_grid->showGrid() ? 1 : 0;
        cell.rect = rect.adjusted(0, 0, -line, -line);
        painter->fillRect(rect, cell.palette.brush(QPalette::Base));
        m_grid->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, painter, m_grid);
        m_grid->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, m_grid);
        if (!line)
            return;
        const int colour = m_grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, m_grid);
        painter->setPen(QPen(QColor::fromRgba(static_cast<QRgb>(colour)), 1, m_grid->gridStyle()));
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    }

private:
    QTableView* m_grid;
};
} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setVclKinds(this, vkStringGrid);
    // The arrow keys move between the cells; Tab moves on to the next control, as from any other.
    // (Qt's table keeps Tab and wraps round its cells: the keys could never leave it.)
    setTabKeyNavigation(false);
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { giveEveryColumnAHeading(); });
}

void TStringGrid::setFixedRows(int rows) {
    m_fixedRows = rows > 0 ? 1 : 0;
    if (m_fixedRows && !dynamic_cast<HeadingRow*>(horizontalHeader()))
        setHorizontalHeader(new HeadingRow(this));
    horizontalHeader()->setVisible(m_fixedRows > 0);
    giveEveryColumnAHeading();
}

void TStringGrid::giveEveryColumnAHeading() {
    if (!m_fixedRows)
        return;
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem);
}

QString TStringGrid::Heading(int col) const {
    const QTableWidgetItem* heading = horizontalHeaderItem(col);
    return heading ? heading->text() : QString();
}

QTableWidgetItem* TStringGrid::setHeading(int col, const QString& text) {
    if (col < 0)
        return nullptr;
    if (col >= columnCount())
        setColumnCount(col + 1);
    QTableWidgetItem* heading = horizontalHeaderItem(col);
    if (!heading)
        setHorizontalHeaderItem(col, heading = new QTableWidgetItem);
    heading->setText(text);
    return heading;
}

namespace {
// Tab leaves the grid at its last cell and Shift+Tab at its first; entering it, Tab starts at the
// first cell and Shift+Tab at the last, wherever the grid was left, so a pass always covers every cell.
class GridEndsTabKeys : public QObject {
public:
    explicit GridEndsTabKeys(QAbstractItemView* view) : QObject(view), m_view(view) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                if (const QModelIndex start = corner(reason == Qt::TabFocusReason); start.isValid())
                    m_view->setCurrentIndex(start);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (!back && key->key() != Qt::Key_Tab)
            return false;
        const QModelIndex at = m_view->currentIndex();
        const bool atEnd = !at.isValid() || at == corner(back);
        if (atEnd) {
            // This one key moves the focus as from any control; the grid has Tab for its cells again
            // once it is handled.
            m_view->setTabKeyNavigation(false);
            QTimer::singleShot(0, m_view, [view = m_view] { view->setTabKeyNavigation(true); });
        }
        return false;
    }

private:
    // The first shown cell, or the last.
    QModelIndex corner(bool first) const {
        const QAbstractItemModel* model = m_view->model();
        if (!model)
            return {};
        auto* table = qobject_cast<QTableView*>(m_view);
        const auto shownRow = [&](int r) { return !table || !table->isRowHidden(r); };
        const auto shownColumn = [&](int c) { return !table || !table->isColumnHidden(c); };
        int row = first ? 0 : model->rowCount() - 1;
        while (row >= 0 && row < model->rowCount() && !shownRow(row))
            row += first ? 1 : -1;
        int column = first ? 0 : model->columnCount() - 1;
        while (column >= 0 && column < model->columnCount() && !shownColumn(column))
            column += first ? 1 : -1;
        return model->index(row, column);
    }

    QAbstractItemView* m_view;
};
} // namespace

void TabLeavesGridAtEnds(QAbstractItemView* view) {
    view->setTabKeyNavigation(true);
    view->installEventFilter(new GridEndsTabKeys(view));
}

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
