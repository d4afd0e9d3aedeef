#include "core/widgets/RichEditNew.h"

#include "core/FormBase.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// Turns every line break into a space, whichever way the text arrived (typed, pasted, dropped or
// set). A validator sees them all, and may change the text it is given.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        if (input.contains(QLatin1Char('\n')) || input.contains(QLatin1Char('\r'))) {
            const qsizetype before = input.size();
            input.replace(QLatin1String("\r\n"), QLatin1String(" "));
            input.replace(QLatin1Char('\n'), QLatin1Char(' '));
            input.replace(QLatin1Char('\r'), QLatin1Char(' '));
            pos = int(std::max<qsizetype>(0, pos - (before - input.size())));
        }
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

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : QLineEdit(parent) {
    setVclKinds(this, vkRichEdit);
    setValidator(oneLine());
    // A plain frame, drawn in paintEvent: a form repaints some thirty fields at every calculation,
    // and the line edit's own rounded, antialiased frame costs most of that.
    setFrame(false);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setTextMargins(frame + kTextMargin, 0, frame + kTextMargin, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TRichEdit::showText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

int TRichEdit::sideRoom() const {
    // What the style keeps for a frame, at any width (none: the frame lies in the text margins);
    // then the text margins, the line edit's own two pixels each side, and the caret's pixel.
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 200, 30);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = QLineEdit::textMargins();
    return option.rect.width() - contents.width() + margins.left() + margins.right() + 2 * 2 + 1;
}

QSize TRichEdit::sizeHint() const {
    const QFontMetrics fm(font());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int h = fm.lineSpacing() + 2 * kTextMargin + 2 * frame + 2;
    return QSize(fm.horizontalAdvance(QLatin1Char('0')) * 10 + sideRoom(), h);
}

QSize TRichEdit::minimumSizeHint() const { return QSize(24, sizeHint().height()); }

void TRichEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // The styles' plain panel frame: one line in the palette's mid tone.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
    // One line only: Enter belongs to the form (it moves on to the next field).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TrichEditNew::TrichEditNew(QWidget* parent) : TRichEdit(parent) {
    setVclKinds(this, vkRichEdit | vkrichEditNew);
}
