#pragma once
// A small dialog that shows an old text and asks for the new one. Nothing in the program opens it
// yet; it is here for the language-file editing that will.
#include "core/dialogs/FrmShell.h"

class TEdit;
class TLabel;
class TButton;

class TFrmModifyXML : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmModifyXML(QWidget* parent = nullptr);

    TLabel* LblOldText = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EdtNewText = nullptr;
    TButton* BtnOk = nullptr;
    TButton* BtnCancel = nullptr;

    void BtnOkClick();
    void BtnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
};
