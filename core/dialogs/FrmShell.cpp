#include "core/dialogs/FrmShell.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"
#include "core/dialogs/FrmSplash.h"
#include "core/dialogs/ModalForm.h"
#include "core/accessibility/InputAccessible.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/SkinImages.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QWindow>

TFrmShell* FrmShell = nullptr;

namespace {
constexpr int kCorner = 11;   // diameter of the corner ellipse
constexpr int kCloseTop = 15;
constexpr int kCloseFromRight = 28;

TImage* frameImage(TImage* image, const char* picture, int fixedWidth) {
    image->setPicture(LoadSkinImage(QString::fromLatin1(picture)));
    image->setStretch(true);
    if (fixedWidth > 0)
        image->setFixedWidth(fixedWidth);
    else
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return image;
}

TPanel* bareLayoutPanel(TPanel* panel, QBoxLayout* layout) {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel->setLayout(layout);
    return panel;
}
} // namespace

TFrmShell::TFrmShell(const QString& name, QWidget* parent, const QSize& clientSize) : TForm(name, parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    panTop = own(new TPanel(this), QStringLiteral("panTop"), 0);
    imaTopL = own(new TImage(panTop), QStringLiteral("imaTopL"), 0);
    imaTopC = own(new TImage(panTop), QStringLiteral("imaTopC"), 0);
    imaTopR = own(new TImage(panTop), QStringLiteral("imaTopR"), 0);
    Panel2 = own(new TPanel(this), QStringLiteral("Panel2"), 0);
    Image4 = own(new TImage(Panel2), QStringLiteral("Image4"), 0);
    Image6 = own(new TImage(Panel2), QStringLiteral("Image6"), 0);
    Image5 = own(new TImage(Panel2), QStringLiteral("Image5"), 0);
    Panel3 = own(new TPanel(this), QStringLiteral("Panel3"), 0);
    Image7 = own(new TImage(Panel3), QStringLiteral("Image7"), 0);
    Image8 = own(new TImage(Panel3), QStringLiteral("Image8"), 0);
    panClient = own(new TPanel(Panel3), QStringLiteral("panClient"), 0);

    panTop->setFixedHeight(35);
    auto* top = new QHBoxLayout;
    bareLayoutPanel(panTop, top);
    top->addWidget(frameImage(imaTopL, "ShellTopL", 9));
    top->addWidget(frameImage(imaTopC, "ShellTopC", 0), 1);
    top->addWidget(frameImage(imaTopR, "ShellTopR", 52));

    Panel2->setFixedHeight(22);
    auto* bottom = new QHBoxLayout;
    bareLayoutPanel(Panel2, bottom);
    bottom->addWidget(frameImage(Image4, "ShellDownL", 6));
    bottom->addWidget(frameImage(Image6, "ShellDownC", 0), 1);
    bottom->addWidget(frameImage(Image5, "ShellDownR", 15));

    auto* body = new QHBoxLayout;
    bareLayoutPanel(Panel3, body);
    body->addWidget(frameImage(Image7, "ShellLeft", 6));
    body->addWidget(panClient, 1);
    body->addWidget(frameImage(Image8, "ShellRight", 6));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(panTop);
    root->addWidget(Panel3, 1);
    root->addWidget(Panel2);

    for (TImage* title : {imaTopL, imaTopC, imaTopR}) {
        connect(title, &TImage::mousePressed, this, &TFrmShell::imaTopCMouseDown);
        connect(title, &TImage::mouseMoved, this, &TFrmShell::titleMouseMove);
        connect(title, &TImage::mouseReleased, this, &TFrmShell::titleMouseUp);
    }

    resize(clientSize);
    layout()->activate();
    FormCreate();
}

TFrmShell::~TFrmShell() {
    if (FrmShell == this)
        FrmShell = nullptr;
}

void TFrmShell::FormCreate() {
    FormResize();

    CloseButton = new TSkinButton(panTop);   // sbsClose, the style of a new skin button
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    const int topWidth = panTop->width() > 0 ? panTop->width() : width();
    CloseButton->move(topWidth - kCloseFromRight, kCloseTop);
    CloseButton->raise();
    connect(CloseButton, &QAbstractButton::clicked, this, [this] { CloseButtonClick(CloseButton); });
    setMouseMoveHandler(CloseButton, [this](QObject* sender) { CloseButtonMouseMove(sender); });

    TFrmSplash::StepProgress(20);
}

void TFrmShell::CloseButtonMouseMove(QObject*) {}

void TFrmShell::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    NameAfterTitle();
    NameCloseButton();
}

void TFrmShell::NameCloseButton() {
    const QString hint = CloseHint();
    if (!hint.isEmpty())
        setHint(CloseButton, hint);
}

QString TFrmShell::CloseHint() const {
    // The dialog's own close hint is the one its hidden sbClose label shows in the status line; the
    // shell's plain "Close" keeps a dialog without one from being heard in English.
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    if (!lan)
        return QString();
    const QString hint = lan->ItemText(Name(), QStringLiteral("sbClose.Hint")).value_or(QString());
    return hint.isEmpty() ? lan->GetItemValue(QStringLiteral("FrmShell"), QStringLiteral("sbClose.Hint")) : hint;
}

void TFrmShell::CloseButtonClick(QObject* sender) {
    const auto* button = qobject_cast<TSkinButton*>(sender);
    if (button && button->SkinButtonStyle() == sbsClose)
        EndModalForm(this, platform::mrCancel);
}

int TFrmShell::ShowModal(QWidget* parent) {
    // The close button is made before the dialog's own controls, so it would lead the Tab order: the
    // window would open on it, and Return would close it. It follows them instead, still one Tab
    // (or Shift+Tab from the first control) away. It is given its parent anew rather than placed with
    // setTabOrder: that would need the chain's last control, which each dialog makes differently (a
    // field's editor made late, a compound control behind a focus proxy), while a widget that joins a
    // parent is put at the end of the chain whatever stands before it.
    if (CloseButton && !CloseButton->hasFocus()) {
        const QPoint at = CloseButton->pos();
        CloseButton->setParent(nullptr);   // out of the window's Tab chain ...
        CloseButton->setParent(panTop);    // ... and back in at its end
        CloseButton->move(at);
        CloseButton->show();
        CloseButton->raise();
    }
    NameAfterTitle();   // the dialog it runs in takes the name
    return ShowModalForm(this, parent);
}

void TFrmShell::NameAfterTitle() { accessibility::NameAfterTitleBar(this, panTop); }

QRegion TFrmShell::RoundedRegion(const QSize& size) {
    const int w = size.width(), h = size.height();
    if (w < kCorner || h < kCorner)
        return QRegion(0, 0, qMax(w, 0), qMax(h, 0));
    const int r = kCorner / 2;
    QRegion region(0, r, w, h - 2 * r);
    region += QRegion(r, 0, w - 2 * r, h);
    region += QRegion(0, 0, kCorner, kCorner, QRegion::Ellipse);
    region += QRegion(w - kCorner, 0, kCorner, kCorner, QRegion::Ellipse);
    region += QRegion(0, h - kCorner, kCorner, kCorner, QRegion::Ellipse);
    region += QRegion(w - kCorner, h - kCorner, kCorner, kCorner, QRegion::Ellipse);
    return region;
}

void TFrmShell::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    FormResize();
}

void TFrmShell::FormResize() {
    setMask(RoundedRegion(size()));
    // In a modal run the host dialog is the window the user sees.
    if (QWidget* host = window(); host != this)
        host->setMask(RoundedRegion(host->size()));
}

void TFrmShell::imaTopCMouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    QWidget* win = window();
    if (QWindow* handle = win->windowHandle(); handle && handle->startSystemMove())
        return;
    // No window manager move available (offscreen, some X11 set-ups): drag it ourselves.
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - win->pos();
}

void TFrmShell::titleMouseMove(QMouseEvent* event) {
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
}

void TFrmShell::titleMouseUp(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
