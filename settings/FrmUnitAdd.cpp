/*
 * Asks for a unit scheme's name and memo in a small form dialog. SetTexts fills both edits before
 * the run, and SchemeName and Memo read them back. OK ends the run with mrOk only when both texts
 * are non-blank; Cancel ends it with mrCancel. Confirmed records which of the two ended it.
 */
#include "settings/FrmUnitAdd.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/widgets/StdControls.h"

#include <QFormLayout>

TFrmUnitAdd::TFrmUnitAdd(QWidget* parent) : TFrmShell(QStringLiteral("FrmUnitAdd"), parent, QSize(308, 230)) {
    labTitle = own(new TLabel(panTop), QStringLiteral("labTitle"), vkLabel);
    LabSchemeName = own(new TLabel(panClient), QStringLiteral("LabSchemeName"), vkLabel);
    EdiSchemeName = own(new TEdit(panClient), QStringLiteral("EdiSchemeName"), vkEdit);
    LabMemo = own(new TLabel(panClient), QStringLiteral("LabMemo"), vkLabel);
    EdiMemo = own(new TEdit(panClient), QStringLiteral("EdiMemo"), vkEdit);
    BitBtnOK = own(new TBitBtn(panClient), QStringLiteral("BitBtnOK"), vkBitBtn);
    BitBtnCancel = own(new TBitBtn(panClient), QStringLiteral("BitBtnCancel"), vkBitBtn);

    labTitle->setText(QStringLiteral("UnitSchemeAdd"));
    printdialogs::StyleTitle(labTitle, QPoint(24, 14), 200);
    LabSchemeName->setText(QStringLiteral("SchemeName"));
    LabMemo->setText(QStringLiteral("Memo"));
    BitBtnOK->setText(QStringLiteral("OK"));
    BitBtnOK->setDefault(true);
    BitBtnCancel->setText(QStringLiteral("Cancel"));
    LabSchemeName->setBuddy(EdiSchemeName);
    LabMemo->setBuddy(EdiMemo);
    panClient->setColor(QColor(0xEC, 0xEF, 0xF3));

    auto* form = new QFormLayout(panClient);
    form->setContentsMargins(16, 16, 16, 12);
    form->addRow(LabSchemeName, EdiSchemeName);
    form->addRow(LabMemo, EdiMemo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnCancel);
    form->addRow(buttons);

    connect(BitBtnOK, &QAbstractButton::clicked, this, &TFrmUnitAdd::BitBtnOKClick);
    connect(BitBtnCancel, &QAbstractButton::clicked, this, &TFrmUnitAdd::BitBtnCancelClick);
    // Translation comes after every caption is set, so a loaded language's texts replace them;
    // without one, the English captions stay.
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, {});
    Confirmed = false;
}

void TFrmUnitAdd::SetTexts(const QString& name, const QString& memo) {
    EdiSchemeName->setText(name);
    EdiMemo->setText(memo);
}

QString TFrmUnitAdd::SchemeName() const { return EdiSchemeName->text(); }
QString TFrmUnitAdd::Memo() const { return EdiMemo->text(); }

void TFrmUnitAdd::BitBtnOKClick() {
    // Both texts are checked trimmed, so a name of only spaces counts as empty. For example, name
    // "  " with memo "x" shows the warning and focuses the name edit.
    if (!SchemeName().trimmed().isEmpty() && !Memo().trimmed().isEmpty()) {
        Confirmed = true;
        EndModalForm(this, platform::mrOk);
        return;
    }
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    // Without a language, the message id itself is shown as the text and the caption is left
    // empty.
    ShowLangMessageDlg(lan ? lan->GetMessageText(QStringLiteral("MSG0020")) : QStringLiteral("MSG0020"),
                       lan ? lan->GetMessageText(QStringLiteral("MSG001")) : QString(), platform::MsgKind::Warning,
                       platform::mbOK, DlgButtonTexts, 1, true, this);
    (SchemeName().trimmed().isEmpty() ? EdiSchemeName : EdiMemo)->setFocus();
}

void TFrmUnitAdd::BitBtnCancelClick() {
    Confirmed = false;
    EndModalForm(this, platform::mrCancel);
}
