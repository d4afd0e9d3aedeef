/*
 * Builds a fixed-size dialog whose centred label shows an old text above an edit box for the new
 * one. OK and Cancel end the modal run with mrOk or mrCancel, and the captions are translated each
 * time the dialog is shown.
 */
#include "settings/FrmModifyXML.h"

#include "core/BaseClass.h"
#include "core/XMLLan.h"
#include "core/dialogs/ModalForm.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QBoxLayout>

TFrmModifyXML::TFrmModifyXML(QWidget* parent)
    : TFrmShell(QStringLiteral("FrmModifyXML"), parent, QSize(446, 223)) {
    LblOldText = own(new TLabel(panClient), QStringLiteral("LblOldText"), vkLabel);
    Label1 = own(new TLabel(panClient), QStringLiteral("Label1"), vkLabel);
    EdtNewText = own(new TEdit(panClient), QStringLiteral("EdtNewText"), vkEdit);
    BtnOk = own(new TButton(panClient), QStringLiteral("BtnOk"), vkButton);
    BtnCancel = own(new TButton(panClient), QStringLiteral("BtnCancel"), vkButton);

    LblOldText->setAlignment(Qt::AlignCenter);
    LblOldText->setFixedWidth(417);
    Label1->setText(QStringLiteral("The New Text"));
    Label1->setBuddy(EdtNewText);
    EdtNewText->setFixedWidth(313);
    BtnOk->setText(QStringLiteral("OK"));
    BtnOk->setDefault(true);
    BtnCancel->setText(QStringLiteral("Cancel"));

    auto* v = new QVBoxLayout(panClient);
    v->setContentsMargins(12, 12, 12, 12);
    v->addWidget(LblOldText, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(EdtNewText);
    v->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    v->addLayout(buttons);

    connect(BtnOk, &QAbstractButton::clicked, this, &TFrmModifyXML::BtnOkClick);
    connect(BtnCancel, &QAbstractButton::clicked, this, &TFrmModifyXML::BtnCancelClick);
}

// Translation runs on every show, after the base class's own show handling, so the captions follow
// the language in use at that moment. Without a loaded language, the English captions set in the
// constructor stay.
void TFrmModifyXML::showEvent(QShowEvent* event) {
    TFrmShell::showEvent(event);
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, {});
}

// Neither handler reads EdtNewText; the entered text stays in the edit box after the run ends.
void TFrmModifyXML::BtnOkClick() { EndModalForm(this, platform::mrOk); }
void TFrmModifyXML::BtnCancelClick() { EndModalForm(this, platform::mrCancel); }
