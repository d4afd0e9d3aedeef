/*
 * Builds the information box: a panel with a fixed one-line message above a wrapped,
 * mouse-selectable remark, and OK centred below it. SetTexts fills the caption and both labels,
 * ShowModal runs the box, and OK ends the run with mrOk; the global pointer is cleared only by the
 * instance it names.
 */
#include "core/dialogs/FrmMsg.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"
#include "core/dialogs/ModalForm.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QBoxLayout>

TFrmMsg* FrmMsg = nullptr;

TFrmMsg::TFrmMsg(QWidget* parent) : TForm(QStringLiteral("FrmMsg"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Information"));

    Panel1 = own(new TPanel(this), QStringLiteral("Panel1"), 0);
    Lblmsg = own(new TLabel(Panel1), QStringLiteral("Lblmsg"), 0);
    LblRant = own(new TLabel(Panel1), QStringLiteral("LblRant"), 0);
    BtnOk = own(new TButton(this), QStringLiteral("BtnOk"), 0);

    Lblmsg->setAlignment(Qt::AlignCenter);
    Lblmsg->setFixedHeight(21);
    LblRant->setAlignment(Qt::AlignCenter);
    LblRant->setWordWrap(true);
    LblRant->setMinimumSize(480, 64);
    LblRant->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* texts = new QVBoxLayout(Panel1);
    texts->setContentsMargins(6, 8, 6, 3);
    texts->setSpacing(1);
    texts->addWidget(Lblmsg);
    // Stretch 1 gives the remark all spare panel height, since the message keeps its fixed 21
    // pixels.
    texts->addWidget(LblRant, 1);
    Panel1->setMinimumHeight(97);

    BtnOk->setText(QStringLiteral("Ok"));
    BtnOk->setFixedSize(75, 25);
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmMsg::BtnOkClick);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 3);
    root->setSpacing(3);
    root->addWidget(Panel1, 1);
    root->addWidget(BtnOk, 0, Qt::AlignHCenter);
    resize(492, 128);

    // Runs last, so the translation finds every control already registered by own.
    FormCreate();
}

TFrmMsg::~TFrmMsg() {
    if (FrmMsg == this)
        FrmMsg = nullptr;
}

void TFrmMsg::FormCreate() {
    // Without a loaded language file the fixed English texts stay.
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, MouseMoveHandler());
}

void TFrmMsg::SetTexts(const QString& caption, const QString& message, const QString& remark) {
    setWindowTitle(caption);
    Lblmsg->setText(message);
    LblRant->setText(remark);
}

int TFrmMsg::ShowModal(QWidget* parent) {
    // Focus goes to OK before the run, so Return presses it.
    BtnOk->setFocus();
    return ShowModalForm(this, parent);
}

void TFrmMsg::BtnOkClick() { EndModalForm(this, platform::mrOk); }
