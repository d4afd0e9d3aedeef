#include "core/widgets/RichEditNew.h"

#include "core/FormBase.h"
#include "core/accessibility/RichEditAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

// Turns every line break into a space; returns how many characters it took out (a CR LF pair
// becomes one space).
qsizetype makeOneLine(QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return 0;
    const qsizetype before = text.size();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return before - text.size();
}

// The editor's side of the one-line rule: a validator sees every text that arrives (typed, pasted,
// dropped or set), and may change it.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const qsizetype removed = makeOneLine(input);
        pos = int(std::max<qsizetype>(0, pos - removed));
        return Acceptable;
    }
};

// One for all fields: it holds no state.
const QValidator* oneLine() {
    static QPointer<OneLine> shared;
    if (!shared)
        shared = new OneLine(QCoreApplication::instance());
    return shared;
}

constexpr int kTextMargin = 2;
// What a line edit keeps between its contents and its text, each side and above or below.
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

int frameWidth(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w); }

// The styles' plain panel frame: one line in the palette's mid tone.
void drawPlainFrame(QWidget* w) {
    QPainter painter(w);
    painter.setPen(w->palette().color(QPalette::Mid));
    painter.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

// The line edit over the whole field while it is edited, framed and margined as the field paints.
class TRichEditEditor : public QLineEdit {
public:
    explicit TRichEditEditor(TRichEdit* field) : QLineEdit(field) {
        setFrame(false);
        setValidator(oneLine());
        fitMargins();
    }

    void fitMargins() {
        const int margin = frameWidth(this) + kTextMargin;
        setTextMargins(margin, 0, margin, 0);
    }

    // The field's own events, passed on (the editor never has the focus, so they come to the field).
    bool take(QEvent* e) { return event(e); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // One line only: Enter belongs to the form (it moves on to the next field).
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        drawPlainFrame(this);
    }
};

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (accessibility::InstallRichEditAccessibility(), true);
    Q_UNUSED(accessible);
    setVclKinds(this, vkRichEdit);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QLineEdit* TRichEdit::editor() {
    if (m_editor)
        return m_editor;
    auto* e = new TRichEditEditor(this);
    e->setAlignment(m_alignment);
    e->setReadOnly(m_readOnly);
    e->setText(m_text);
    e->setGeometry(rect());
    // Made late, the editor would sit at the end of its window's Tab chain, and Shift+Tab, which
    // takes a focus proxy's stand-in as a stop of its own, would jump from anywhere back to this
    // field. It follows the field instead, where a stop on it is a stop on the field.
    e->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(this, e);
    // The field keeps the focus, so the form's key and focus filters on it see everything as
    // before; the editor only takes the field's events. It has the focus when the field has it.
    e->setFocusPolicy(Qt::NoFocus);
    e->setFocusProxy(this);
    m_editor = e;
    connect(e, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_text = text;   // the editor tells a screen reader of its edits itself
        emit textChanged(text);
    });
    if (isVisible())
        e->show();
    if (hasFocus()) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        e->take(&focusIn);
    }
    return e;
}

QString TRichEdit::text() const { return m_editor ? m_editor->text() : m_text; }

void TRichEdit::setText(const QString& text) {
    if (m_editor) {
        m_editor->setText(text);
        return;
    }
    QString line = text;
    makeOneLine(line);
    if (line == m_text)
        return;
    const QString before = std::exchange(m_text, line);
    update();
    announce(before);
    emit textChanged(m_text);
}

void TRichEdit::announce(const QString& before) {
    // Told only to a screen reader listening: the event makes the field's interface. Once the field
    // has an editor, the editor tells its edits, as the field's (AccessibleEvents).
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent changed(this, 0, before, text());
    QAccessible::updateAccessibility(&changed);
}

void TRichEdit::clear() {
    if (m_editor)
        m_editor->clear();   // an edit, as in any line edit: it can be undone
    else
        setText(QString());
}

void TRichEdit::showText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void TRichEdit::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    if (m_editor)
        m_editor->setAlignment(alignment);
    else
        update();
}

void TRichEdit::setReadOnly(bool readOnly) {
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    if (m_editor)
        m_editor->setReadOnly(readOnly);
    else if (!readOnly && (isVisible() || hasFocus()))
        editor();
    else
        update();
}

void TRichEdit::end(bool mark) {
    if (!m_readOnly || m_editor)
        editor()->end(mark);
}

void TRichEdit::selectAll() {
    if (!m_readOnly || m_editor)
        editor()->selectAll();
}

void TRichEdit::paste() {
    if (!m_readOnly)
        editor()->paste();
}

bool TRichEdit::isUndoAvailable() const { return m_editor && m_editor->isUndoAvailable(); }

namespace {

// The option a frameless line edit paints its panel and finds its contents with.
QStyleOptionFrame panelOption(const QWidget* w, bool readOnly) {
    QStyleOptionFrame option;
    option.initFrom(w);
    option.rect = w->contentsRect();
    option.lineWidth = 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (readOnly)
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

} // namespace

int TRichEdit::sideRoom() const {
    // What the style keeps for a frame, at any width (none: the frame lies in the text margins);
    // then the text margins, the line edit's own two pixels each side, and the caret's pixel.
    QStyleOptionFrame option = panelOption(this, m_readOnly);
    option.rect = QRect(0, 0, 200, 30);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int margin = frameWidth(this) + kTextMargin;
    return option.rect.width() - contents.width() + 2 * margin + 2 * kLineEditHorizontalMargin + 1;
}

QSize TRichEdit::sizeHint() const {
    const QFontMetrics fm(font());
    const int h = fm.lineSpacing() + 2 * kTextMargin + 2 * frameWidth(this) + 2;
    return QSize(fm.horizontalAdvance(QLatin1Char('0')) * 10 + sideRoom(), h);
}

QSize TRichEdit::minimumSizeHint() const { return QSize(24, sizeHint().height()); }

bool TRichEdit::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        // Typed at the field: edited as the editor edits; what it leaves goes on to the form.
        if (!m_readOnly)
            return static_cast<TRichEditEditor*>(editor())->take(event);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        // The pointer makes the editor of any field, a result too: to type, or to select the text
        // and copy it. Only before the editor covers the field: it lies where the field is.
        if (!m_editor)
            return static_cast<TRichEditEditor*>(editor())->take(event);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!m_readOnly)
            editor();
        if (m_editor)
            static_cast<TRichEditEditor*>(m_editor)->take(event);
        break;
    case QEvent::Show:
        if (!m_readOnly)
            editor();
        break;
    case QEvent::StyleChange:
        if (m_editor)
            static_cast<TRichEditEditor*>(m_editor)->fitMargins();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QVariant TRichEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return m_editor ? m_editor->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

void TRichEdit::resizeEvent(QResizeEvent* event) {
    if (m_editor)
        m_editor->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// The line as the field paints it, with the cursor at the end (where setting a text leaves it), as a
// frameless line edit does: aligned when it fits, its end in view when it does not.
struct TRichEdit::PaintedLine {
    QString shown;       // the text, control characters as spaces
    QTextLayout layout;
    QTextLine line;
    QRect clip;          // the text's room
    QPoint topLeft;      // where the layout is drawn
};

void TRichEdit::layOutLine(PaintedLine& out) const {
    const QStyleOptionFrame panel = panelOption(this, m_readOnly);
    const int margin = frameWidth(this) + kTextMargin;
    out.clip = style()
                   ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                   .marginsRemoved(QMargins(margin, 0, margin, 0));
    out.shown = m_text;
    for (QChar& c : out.shown)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QLatin1Char(' ');
    out.layout.setText(out.shown);
    out.layout.setFont(font());
    QTextOption option = out.layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    out.layout.setTextOption(option);
    out.layout.beginLayout();
    out.line = out.layout.createLine();
    out.layout.endLayout();

    const QRect r = out.clip;
    const QFontMetrics fm = fontMetrics();
    const int fmHeight = std::max(fm.boundingRect(m_text).height(), fm.height());
    const Qt::Alignment va = QStyle::visualAlignment(layoutDirection(), m_alignment);
    int top = r.y() + (r.height() - fmHeight + 1) / 2;
    if (va & Qt::AlignTop)
        top = r.y() + kLineEditVerticalMargin;
    else if (va & Qt::AlignBottom)
        top = r.y() + r.height() - fmHeight - kLineEditVerticalMargin;
    const QRect lineRect(r.x() + kLineEditHorizontalMargin, top, r.width() - 2 * kLineEditHorizontalMargin, fmHeight);

    const int widthUsed = qRound(out.line.naturalTextWidth()) + 1;
    int hscroll = 0;
    if (widthUsed <= lineRect.width()) {
        if (va & Qt::AlignRight)
            hscroll = widthUsed - lineRect.width() + 1;
        else if (va & Qt::AlignHCenter)
            hscroll = (widthUsed - lineRect.width()) / 2;
    } else {
        hscroll = qRound(out.line.cursorToX(int(out.shown.size()))) - lineRect.width() + 1;
    }
    out.topLeft = lineRect.topLeft() - QPoint(hscroll, int(out.line.ascent() - fm.ascent()));
}

QRect TRichEdit::characterRect(int offset) const {
    if (offset < 0 || offset >= m_text.size())
        return QRect();
    PaintedLine p;
    layOutLine(p);
    const qreal x1 = p.line.cursorToX(offset), x2 = p.line.cursorToX(offset + 1);
    const QRectF r(std::min(x1, x2), p.line.y(), std::abs(x2 - x1), p.line.height());
    return r.translated(p.topLeft).toAlignedRect();
}

int TRichEdit::offsetAt(const QPoint& point) const {
    if (!rect().contains(point))
        return -1;
    PaintedLine p;
    layOutLine(p);
    return p.line.xToCursor(point.x() - p.topLeft.x());
}

void TRichEdit::paintEvent(QPaintEvent*) {
    if (m_editor)
        return;   // the editor paints the whole field
    {
        QPainter painter(this);
        const QStyleOptionFrame panel = panelOption(this, m_readOnly);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        if (!m_text.isEmpty()) {
            PaintedLine p;
            layOutLine(p);
            painter.setClipRect(p.clip);
            painter.setPen(palette().text().color());
            p.layout.draw(&painter, p.topLeft);
        }
    }
    drawPlainFrame(this);
}

TrichEditNew::TrichEditNew(QWidget* parent) : TRichEdit(parent) {
    setVclKinds(this, vkRichEdit | vkrichEditNew);
}

const QLabel* TRichEdit::rowCaption() const { return qobject_cast<const QLabel*>(m_rowCaption.data()); }
const QLabel* TRichEdit::columnCaption() const { return qobject_cast<const QLabel*>(m_columnCaption.data()); }

void NameResultField(TRichEdit* field, const QLabel* row, const QLabel* column) {
    field->m_rowCaption = row;
    field->m_columnCaption = column;
}
