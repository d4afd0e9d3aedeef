#pragma once
// The proxy dialog: the HTTP proxy through which the update reaches its server, stored in section
// HTTPURL of AppSet.ini (the password in the keyring), tested against the web service before it is
// taken when the update refreshes tables through it.
#include "core/dialogs/FrmShell.h"
#include "update/logic/UpdateHttp.h"

#include <functional>
#include <optional>

class TBitBtn;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;

class TFrmSetProxy : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmSetProxy(QWidget* parent = nullptr);

    TLabel* labTitle = nullptr;
    TGroupBox* gboxProxy = nullptr;
    TCheckBox* cboxUseProxy = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* edtProxyAddress = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* edtProxyPort = nullptr;
    TCheckBox* cboxProxyLogin = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* edtUseName = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* edtUsePassword = nullptr;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnCancel = nullptr;

    bool Confirmed = false;
    update::TUrlInfo UrlInfo;   // Url: the service description to test
    int DownloadModle = 0;   // the service is tested when update::TablesFromService says so
    QString IniName = QStringLiteral("AppSet.ini");

    // Fills the controls from UrlInfo.
    void FormShow();
    void SaveProxySettings();
    // The service's answer to the liveness query through the dialog's values; nothing when it
    // could not be reached (the reason in *error).
    std::optional<int> TestService(QString* error);

    void btnOkClick();
    void btnCancelClick();

private:
    void useProxyRule();
    void loginRule();
};
