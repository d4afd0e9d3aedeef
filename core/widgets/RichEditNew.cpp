#include "core/widgets/RichEditNew.h"

#include "core/FormBase.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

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

void TRichEdit::setTextAlignment(Qt::Alignment alignment) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TRichEdit::showText(const QString& text) {
    QTextDocument* doc = document();
    if (doc->toPlainText() == text)
        return;
    // A result field is never edited by hand, so it needs no undo history (which in-place edits
    // would otherwise grow at every calculation).
    if (doc->isUndoRedoEnabled())
        doc->setUndoRedoEnabled(false);
    // One edit block: the line is laid out once, and the cursor never measures where it stands.
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    cursor.endEditBlock();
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
