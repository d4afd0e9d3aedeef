#include "core/widgets/RichEditNew.h"

#include "core/FormBase.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent) {
    setVclKinds(this, vkRichEdit);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TRichEdit::sizeHint() const {
    const QFontMetrics fm(font());
    const int h = fm.lineSpacing() + 2 * int(document()->documentMargin()) + 2 * frameWidth() + 2;
    return QSize(fm.horizontalAdvance(QLatin1Char('0')) * 10 + 2 * frameWidth() + 8, h);
}

QSize TRichEdit::minimumSizeHint() const { return QSize(24, sizeHint().height()); }

void TRichEdit::keyPressEvent(QKeyEvent* event) {
    // One line only: Enter belongs to the form (it moves on to the next field).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    insertPlainText(text);
}

TrichEditNew::TrichEditNew(QWidget* parent) : TRichEdit(parent) {
    setVclKinds(this, vkRichEdit | vkrichEditNew);
}
