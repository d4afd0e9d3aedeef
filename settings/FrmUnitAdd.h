#pragma once
// The small dialog that asks for a unit scheme's name and memo.
#include "core/dialogs/FrmShell.h"

class TBitBtn;
class TEdit;
class TLabel;

class TFrmUnitAdd : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmUnitAdd(QWidget* parent = nullptr);

    TLabel* labTitle = nullptr;
    TLabel* LabSchemeName = nullptr;
    TEdit* EdiSchemeName = nullptr;
    TLabel* LabMemo = nullptr;
    TEdit* EdiMemo = nullptr;
    TBitBtn* BitBtnOK = nullptr;
    TBitBtn* BitBtnCancel = nullptr;

    // Set by OK with both texts filled.
    bool Confirmed = false;

    void SetTexts(const QString& name, const QString& memo);
    QString SchemeName() const;
    QString Memo() const;

    void BitBtnOKClick();
    void BitBtnCancelClick();
};
