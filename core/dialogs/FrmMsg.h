#pragma once
// The information box: two centred lines of text and an OK button. One instance (FrmMsg) is made
// on first use and filled again for every message.
#include "core/FormBase.h"

class TButton;
class TLabel;
class TPanel;

class TFrmMsg : public TForm {
    Q_OBJECT
public:
    explicit TFrmMsg(QWidget* parent = nullptr);
    ~TFrmMsg() override;

    TPanel* Panel1 = nullptr;
    TLabel* Lblmsg = nullptr;    // first line: one line, centred
    TLabel* LblRant = nullptr;   // second text: centred, wrapped
    TButton* BtnOk = nullptr;

    void SetTexts(const QString& caption, const QString& message, const QString& remark);
    // Runs the box modally through the dialog service; answers mrOk when OK was pressed.
    int ShowModal(QWidget* parent = nullptr);

private:
    void FormCreate();
    void BtnOkClick();
};

extern TFrmMsg* FrmMsg;
