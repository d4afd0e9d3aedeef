#include "core/dialogs/FrmSplash.h"

#include "core/CommonUnit.h"
#include "core/widgets/SkinImages.h"
#include "core/widgets/StdControls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

TFrmSplash* FrmSplash = nullptr;

namespace {
const QColor kSilver(192, 192, 192);

void silverLabel(TLabel* label, const QRect& geometry, int pixelSize) {
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kSilver);
    label->setPalette(pal);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
}
} // namespace

TFrmSplash::TFrmSplash(QWidget* parent) : TForm(QStringLiteral("FrmSplash"), parent) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(496, 320);

    // The texts sit on the picture at fixed places, so this window is placed by coordinates.
    imgSplash = own(new TImage(this), QStringLiteral("imgSplash"), 0);
    imgSplash->setGeometry(rect());
    imgSplash->setStretch(true);
    // Shown once: its picture goes with the window instead of staying in the artwork cache.
    imgSplash->setPicture(ReadSkinImage(QStringLiteral("Splash")));

    gueLogin = own(new QProgressBar(this), QStringLiteral("gueLogin"), 0);
    gueLogin->setGeometry(210, 226, 214, 22);
    gueLogin->setRange(0, 100);
    gueLogin->setValue(0);
    gueLogin->setTextVisible(false);
    gueLogin->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: palette(window); }"
                                           "QProgressBar::chunk { background: palette(dark); }"));

    LblVersion = own(new TLabel(this), QStringLiteral("LblVersion"), 0);
    silverLabel(LblVersion, QRect(269, 157, 153, 16), 13);
    // Start-up shows this window before any language file is read: fixed texts.
    LblVersion->setText(QStringLiteral("Version: ")
                        + GetFileVersionText(QCoreApplication::applicationFilePath(), 2));

    LblLegal = own(new TLabel(this), QStringLiteral("LblLegal"), 0);
    silverLabel(LblLegal, QRect(32, 296, 449, 16), 11);
    LblLegal->setText(QStringLiteral("This program is protected by copyright law. All rights reserved."));

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmSplash::~TFrmSplash() {
    if (FrmSplash == this)
        FrmSplash = nullptr;
}

void TFrmSplash::StepProgress(int Steps) {
    if (!FrmSplash || !FrmSplash->gueLogin)
        return;
    QProgressBar* gauge = FrmSplash->gueLogin;
    // QProgressBar ignores values outside its range; the gauge of the start-up holds at the end.
    gauge->setValue(qBound(gauge->minimum(), gauge->value() + Steps, gauge->maximum()));
    if (gauge->isVisible())
        gauge->repaint();   // start-up blocks the event loop; paint now
}
