#pragma once
// Small controls shaped like the ones the forms were designed with. Each sets its kind flags in
// its constructor, so the language engine and the history files treat it right without the form
// having to remember the flags.
#include "core/widgets/Elision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>

class QMouseEvent;

// A standard button whose caption, when the button is narrower than it, is cut with "…" and whole in
// the tool tip. Contents: the room its style gives the caption; Control: how it is drawn.
template <class Base, QStyle::SubElement Contents, QStyle::ControlElement Control>
class ElidingButton : public Base {
public:
    using Base::Base;

    QSize minimumSizeHint() const override {
        const QSize whole = Base::minimumSizeHint();
        if (this->text().isEmpty())
            return whole;
        const QFontMetrics fm = this->fontMetrics();
        const int around = std::max(0, whole.width() - fm.horizontalAdvance(this->text()));
        return {std::min(whole.width(), around + elision::LeastWidth(fm, this->text())), whole.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        opt.text = shownText();
        p.drawControl(Control, opt);
    }
    bool event(QEvent* event) override {
        if (elision::RoomMayChange(event))
            shownText();
        return Base::event(event);
    }

private:
    QString shownText() {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const int room = this->style()->subElementRect(Contents, &opt, this).width();
        const QString shown = elision::Fit(this->fontMetrics(), this->text(), room);
        elision::Show(this, this->text(), shown);
        return shown;
    }
};

// A panel: a frame without bevel whose caption, when set, is drawn centred (cut with "…" and
// shown whole as tool tip when the panel is too narrow for it).
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Fills the background with a colour of its own.
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString shownCaption();

    QString m_caption;
};

// A picture holder. Stretch scales the picture to the control; Center centres it at its own size;
// otherwise it sits at the top left. Transparent drops the colour of the bottom-left pixel.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    void clearPicture() { setPicture(QPixmap()); }

    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    bool Center() const { return m_center; }
    void setCenter(bool on);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void doubleClicked(QMouseEvent* event);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void rebuildShown();

    QPixmap m_picture;
    QPixmap m_shown;   // the picture as drawn (with the transparent colour masked)
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    bool m_pressedInside = false;
};

// A label on a transparent background showing plain text; no word wrap unless asked for. A
// one-line caption given less room than it needs is cut with "…", its whole text the tool tip.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    explicit TLabel(const QString& text, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

signals:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void doubleClicked(QMouseEvent* event);
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool elides() const;
    QRect textRect() const;
    QString shownText();

    bool m_pressedInside = false;
    // The last caption fitted and what it gave: a label asks at every resize, show and paint, and
    // measuring a caption is shaping its text.
    struct FittedText {
        QString text;
        int room = -1;
        QFont font;
        QString shown;
    };
    FittedText m_fitted;
};

// A label that works as a button (a result row's "Why?"), clicked as any label is. Screen readers meet
// it as a button, pressed as a click presses it (core/accessibility/InputAccessible).
class ButtonLabel : public TLabel {
    Q_OBJECT
public:
    explicit ButtonLabel(QWidget* parent = nullptr);
};

// A rectangle frame, used to mark the chosen picture. It never takes mouse clicks, so the picture
// under it stays clickable. A brush of Qt::NoBrush is a clear brush.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor PenColor() const { return m_penColor; }
    void setPenColor(const QColor& color);
    int PenWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    QBrush Brush() const { return m_brush; }
    void setBrush(const QBrush& brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QBrush m_brush = Qt::white;
};

// A list whose shown entry, when the list is narrower than it, is cut with "…" and whole in the
// tool tip.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // A list not on screen or disabled does not open, whoever asks (assistive technology's press
    // included): no hand could choose from it.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString shownText();
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
};

class TCheckBox : public ElidingButton<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);

protected:
    // A click anywhere on the control counts, not only on its mark and caption (TakesClickAt).
    bool hitButton(const QPoint& pos) const override;
};

class TRadioButton : public ElidingButton<QRadioButton, QStyle::SE_RadioButtonContents, QStyle::CE_RadioButton> {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

signals:
    // The user ticked the button: a click (pointer, keys or assistive technology) that checked it. A
    // click on a button already ticked changes nothing and says nothing; nor does the program's own
    // setChecked.
    void tickedByUser();

protected:
    // A click anywhere on the control counts, not only on its mark and caption (TakesClickAt).
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_tickedAtPress = false;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
};

class TButton : public ElidingButton<QPushButton, QStyle::SE_PushButtonContents, QStyle::CE_PushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
};

// A TBitBtn is also a TButton.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);
};

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
};

// Cells are addressed column first, as the layouts and the language file do. A fixed row (FixedRows
// 1) is the grid's heading row: the header's labels, drawn as the grid draws its cells, which a
// screen reader reads as the columns' headings and never as one of the rows. Cells and rows are those
// below it (a history file counts it as its first row). A column of the heading row has no heading
// until it is given one (Qt would number it).
class TStringGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    QString Cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);   // 0 or 1: the header holds one row
    QString Heading(int col) const;
    // The item of the heading, for its look (background, alignment, tip) as a cell's.
    QTableWidgetItem* setHeading(int col, const QString& text);

private:
    void giveEveryColumnAHeading();

    int m_fixedRows = 0;
};

// Tab leaves the grid after its last cell and Shift+Tab before its first; in between they move from
// cell to cell, row by row, so the keys are never kept in it. Entered by Tab, the grid starts at its
// first cell; by Shift+Tab, at its last.
void TabLeavesGridAtEnds(QAbstractItemView* view);

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A page of a TPageControl; its caption is the tab text.
class TTabSheet : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

private:
    QString m_caption;
};
