#pragma once
// The one-line rich-edit fields of the series forms: inputs and, read-only, the result values
// (coloured by their verdict). TrichEditNew also carries the number of decimals of its row.
#include <QTextEdit>

class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Plain text always: a result such as "<5" must never be taken for markup.
    QString Text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

    // For read-only result fields, refilled at every calculation. The alignment is the document's
    // own, so it holds for every text however it is set (history, unit changes) without a block
    // format applied after each one.
    void setTextAlignment(Qt::Alignment alignment);
    // Shows `text`: nothing is done when it shows already; otherwise the one line is replaced in
    // place, so the document keeps its blocks, formats and layout and gathers no undo steps.
    void showText(const QString& text);
    void clearText() { showText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

class TrichEditNew : public TRichEdit {
    Q_OBJECT
    Q_PROPERTY(int Dec READ Dec WRITE setDec)
public:
    explicit TrichEditNew(QWidget* parent = nullptr);

    int Dec() const { return m_dec; }
    // Stores the number only; the owner reformats the text when it next writes a value.
    void setDec(int dec) { m_dec = dec; }

private:
    int m_dec = 0;
};
