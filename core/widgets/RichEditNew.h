#pragma once
// The one-line rich-edit fields of the series forms: inputs and, read-only, the result values
// (coloured by their verdict). TrichEditNew also carries the number of decimals of its row.
//
// A field holds one line of plain text, so it is a line edit underneath: a form has some fifty of
// them, and a full text document each would cost six times the memory and twice the time to build.
#include <QLineEdit>

class TRichEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Plain text always: a result such as "<5" must never be taken for markup. Line breaks that
    // arrive by paste, drop or a stored text become spaces: the field holds one line.
    QString Text() const { return text(); }
    QString toPlainText() const { return text(); }
    void setPlainText(const QString& text) { setText(text); }

    void setTextAlignment(Qt::Alignment alignment) { setAlignment(alignment | Qt::AlignVCenter); }
    // Shows `text`, doing nothing when it shows already (results are refilled at every calculation).
    void showText(const QString& text);
    void clearText() { showText(QString()); }

    // The width the frame and margins take beside the text, for fields sized to what they show.
    int sideRoom() const;
    // The width the text has at the field's present size.
    int textRoom() const { return width() - sideRoom(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
