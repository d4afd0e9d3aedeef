#pragma once
// The command button drawn from generated pictures: the title-bar buttons (close, minimise,
// maximise/restore, help) and the wide command buttons of every window.
//
// Pictures come from AppPath + "img/<name>.png" (see SkinImages.h); each style has three: up, hot
// and down. A missing picture leaves a plain drawn button, so a broken install still works.
#include <QAbstractButton>
#include <QFont>
#include <QPixmap>
#include <QStringList>

class QPainter;

enum TSkinButtonStyle { sbsMin, sbsMax, sbsNormal, sbsClose, sbsHelp, sbsBtn };

class TSkinButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TSkinButton(QWidget* parent = nullptr);   // the close style until told otherwise
    // A button of the given style from the start, without loading the close pictures first.
    explicit TSkinButton(TSkinButtonStyle style, QWidget* parent = nullptr);
    ~TSkinButton() override;

    // Picture names of a style, in the order up, hot, down.
    static QStringList BitmapNames(TSkinButtonStyle style);

    TSkinButtonStyle SkinButtonStyle() const { return m_style; }
    // Loads the pictures of the new style and sizes the button to the hot picture: a title-bar
    // button is fixed at its picture size; a wide button keeps a free width and the picture height.
    void setSkinButtonStyle(TSkinButtonStyle style);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // Icon left of the caption (wide style only); fuchsia pixels are transparent.
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    bool HavePicture() const { return m_havePicture; }
    void setHavePicture(bool on);
    // Caption placement without icon: Qt::AlignLeft puts it at x 25, anything else centres it.
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // Pressed look held permanently (wide style only).
    bool DownIn() const { return m_downIn; }
    void setDownIn(bool on);

    // Visual state: hot while the mouse is over the button; pressed from left button down to up.
    bool isHot() const { return m_hot; }
    bool isPressed() const { return m_pressed; }
    bool showsDownLook() const;

    const QPixmap& upBitmap() const { return m_up; }
    const QPixmap& hotBitmap() const { return m_hotBmp; }
    const QPixmap& downBitmap() const { return m_down; }

    // Where the icon and the caption are drawn (wide style); null points when not drawn.
    struct CaptionLayout {
        QPoint picture;
        QPoint caption;
        bool hasPicture = false;
    };
    CaptionLayout captionLayout() const;
    // The caption as drawn: whole, or cut with "…" where the button is too narrow (the whole
    // caption is then the tool tip).
    QString shownCaption() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyStyle(TSkinButtonStyle style);
    void afterClick();
    void drawSliced(QPainter& p, const QPixmap& bitmap) const;
    void drawFallback(QPainter& p, bool down) const;
    void updateAccessibleName();

    TSkinButtonStyle m_style = sbsBtn;
    QPixmap m_up, m_hotBmp, m_down;
    QPixmap m_picture;   // with the fuchsia mask applied
    bool m_havePicture = false;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    bool m_downIn = false;
    bool m_hot = false;
    bool m_pressed = false;
    QString m_autoAccessibleName;
    // The last caption fitted and what it gave: a button asks for it at every resize, show and
    // paint, and measuring a caption is shaping its text.
    struct FittedCaption {
        QString text;
        int room = -1;
        QFont font;
        QString shown;
        int width = 0;
    };
    mutable FittedCaption m_fitted;
    const FittedCaption& fittedCaption() const;
};
