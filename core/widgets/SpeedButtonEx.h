#pragma once
// The flat speed button and the unit button beside every numeric field. A unit button's caption is
// the unit shown; it carries the unit state the unit manager fills and reads.
#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

struct TSinglePara;

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TSpeedButtonEx : public TSpeedButton {
    Q_OBJECT
public:
    explicit TSpeedButtonEx(QWidget* parent = nullptr);

    QStringList ItemNums;        // popular values of the default unit, as decimal texts
    int DefaultItemIndex = 0;    // index of the default unit among the parameter's unit variants
    int ItemIndex = 0;           // index of the unit variant shown now
    double CurNum = 0.0;         // the bound value (inputs: in the default unit)
    QStringList Items;           // kept for the layouts; nothing fills or reads it
    double DefNum = 0.0;         // kept for the layouts; nothing fills or reads it
    TSinglePara* Para = nullptr; // the parameter whose units the button steps through
    QPointer<QWidget> InputControl;    // the bound combo box, when bound to one
    QPointer<QWidget> ResultControl;   // the bound result field, when bound to one
};
