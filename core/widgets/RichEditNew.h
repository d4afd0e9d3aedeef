#pragma once
// The one-line rich-edit fields of the series forms: inputs and, read-only, the result values
// (coloured by their verdict). TrichEditNew also carries the number of decimals of its row.
//
// A field holds its one line of plain text and paints it itself, where a line edit would put it. The
// line edit that edits it is made only when it is needed: the field is not read-only and it is
// shown, takes the focus, receives input or is asked for an editing call; or the pointer is pressed
// on it (a result's text can be selected and copied). A form keeps some hundred fields alive, most of
// them read-only results that never need an editor.
//
// Screen readers read a field through Qt's accessible text interface, whether or not it has an
// editor, and hear every change of its text; a result field is named by its row and column.
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

class TRichEdit : public QWidget {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Plain text always: a result such as "<5" must never be taken for markup. Line breaks that
    // arrive by paste, drop or a stored text become spaces: the field holds one line.
    QString text() const;
    QString Text() const { return text(); }
    QString toPlainText() const { return text(); }
    void setText(const QString& text);
    void setPlainText(const QString& text) { setText(text); }
    void clear();

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment) { setAlignment(alignment | Qt::AlignVCenter); }
    // Shows `text`, doing nothing when it shows already (results are refilled at every calculation).
    void showText(const QString& text);
    void clearText() { showText(QString()); }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // The line edit that edits the text, made on first call (a read-only field has no use for it).
    QLineEdit* editor();
    // Whether the editor has been made (a read-only field never makes one).
    bool hasEditor() const { return m_editor != nullptr; }

    // Editing calls, through the editor; nothing on a read-only field without one.
    void end(bool mark);
    void selectAll();
    void paste();
    bool isUndoAvailable() const;

    // The width the frame and margins take beside the text, for fields sized to what they show.
    int sideRoom() const;
    // The width the text has at the field's present size.
    int textRoom() const { return width() - sideRoom(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where the text is painted and where one of its characters lies, in the field's coordinates
    // (what screen readers ask for a field without an editor).
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint& point) const;
    // The labels naming a result field (NameResultField); null when it has none.
    const QLabel* rowCaption() const;
    const QLabel* columnCaption() const;

signals:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Tells a listening screen reader that the text changed from `before` to the present text.
    void announce(const QString& before);
    // The line as paintEvent draws it (no editor).
    struct PaintedLine;
    void layOutLine(PaintedLine& line) const;

    QLineEdit* m_editor = nullptr;
    QString m_text;   // the text while there is no editor; the editor's last text once it has one
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_readOnly = false;
    QPointer<const QWidget> m_rowCaption, m_columnCaption;   // labels
    friend void NameResultField(TRichEdit*, const QLabel*, const QLabel*);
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

// Names a read-only field for screen readers by the caption of its row and of its column
// ("Load mass, Value"), as the two labels read when asked (a row's caption may follow the mounting);
// a field without a column label is named by its row alone.
void NameResultField(TRichEdit* field, const QLabel* row, const QLabel* column);
