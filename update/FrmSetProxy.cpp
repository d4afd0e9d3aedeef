/*
 * Dialog for the update's proxy settings, read from and written back to the shared UrlInfo. The
 * constructor builds the controls and layout with English captions, then lets the loaded language
 * translate them; FormShow copies UrlInfo into the controls and applies the enabling rules. OK
 * checks the port and saves the values. When tables come from the web service it then tests a
 * request through the proxy, and the service's answer decides whether the dialog closes. Cancel
 * closes without saving.
 */
#include "update/FrmSetProxy.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/dialogs/ModalForm.h"
#include "core/print/DialogChrome.h"
#include "core/widgets/StdControls.h"
#include "update/ProxyPassword.h"
#include "update/logic/SoapClient.h"
#include "update/logic/UpdateHttp.h"
#include "update/logic/UpdateSettings.h"

#include <QApplication>
#include <QGridLayout>

namespace {

// Falls back to the message id itself when no language is loaded.
QString message(const char* id) {
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    return lan ? lan->GetMessageText(QLatin1String(id)) : QLatin1String(id);
}

} // namespace

TFrmSetProxy::TFrmSetProxy(QWidget* parent) : TFrmShell(QStringLiteral("FrmSetProxy"), parent, QSize(384, 253)) {
    labTitle = own(new TLabel(panTop), QStringLiteral("labTitle"), vkLabel);
    gboxProxy = own(new TGroupBox(panClient), QStringLiteral("gboxProxy"), vkGroupBox);
    cboxUseProxy = own(new TCheckBox(gboxProxy), QStringLiteral("cboxUseProxy"), vkCheckBox);
    Label2 = own(new TLabel(gboxProxy), QStringLiteral("Label2"), vkLabel);
    edtProxyAddress = own(new TEdit(gboxProxy), QStringLiteral("edtProxyAddress"), vkEdit);
    Label3 = own(new TLabel(gboxProxy), QStringLiteral("Label3"), vkLabel);
    edtProxyPort = own(new TEdit(gboxProxy), QStringLiteral("edtProxyPort"), vkEdit);
    cboxProxyLogin = own(new TCheckBox(gboxProxy), QStringLiteral("cboxProxyLogin"), vkCheckBox);
    Label4 = own(new TLabel(gboxProxy), QStringLiteral("Label4"), vkLabel);
    edtUseName = own(new TEdit(gboxProxy), QStringLiteral("edtUseName"), vkEdit);
    Label5 = own(new TLabel(gboxProxy), QStringLiteral("Label5"), vkLabel);
    edtUsePassword = own(new TEdit(gboxProxy), QStringLiteral("edtUsePassword"), vkEdit);
    btnOk = own(new TBitBtn(panClient), QStringLiteral("btnOk"), vkBitBtn);
    btnCancel = own(new TBitBtn(panClient), QStringLiteral("btnCancel"), vkBitBtn);

    // English captions come first; TranslateForm at the end replaces them when a language is
    // loaded, so it runs only after every control is created and named.
    labTitle->setText(QStringLiteral("Set Proxy"));
    printdialogs::StyleTitle(labTitle, QPoint(24, 14), 200);
    gboxProxy->setTitle(QStringLiteral("Proxy Setting"));
    cboxUseProxy->setText(QStringLiteral("Use a proxy"));
    Label2->setText(QStringLiteral("Proxy :"));
    Label3->setText(QStringLiteral("Port :"));
    cboxProxyLogin->setText(QStringLiteral("Login"));
    Label4->setText(QStringLiteral("UseName :"));
    Label5->setText(QStringLiteral("Password :"));
    edtUsePassword->setEchoMode(QLineEdit::Password);
    edtProxyPort->setMaximumWidth(80);
    btnOk->setText(QStringLiteral("Ok"));
    btnOk->setDefault(true);
    btnCancel->setText(QStringLiteral("Cancel"));
    Label2->setBuddy(edtProxyAddress);
    Label3->setBuddy(edtProxyPort);
    Label4->setBuddy(edtUseName);
    Label5->setBuddy(edtUsePassword);
    panClient->setColor(QColor(0xEC, 0xEF, 0xF3));

    // Labels sit in columns 0 and 2, address and port in 1 and 3; the check boxes span all four
    // columns and the user fields span columns 1 to 3.
    auto* grid = new QGridLayout(gboxProxy);
    grid->addWidget(cboxUseProxy, 0, 0, 1, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(edtProxyAddress, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(edtProxyPort, 1, 3);
    grid->addWidget(cboxProxyLogin, 2, 0, 1, 4);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(edtUseName, 3, 1, 1, 3);
    grid->addWidget(Label5, 4, 0);
    grid->addWidget(edtUsePassword, 4, 1, 1, 3);
    auto* column = new QVBoxLayout(panClient);
    column->setContentsMargins(14, 10, 14, 10);
    column->addWidget(gboxProxy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);

    // The rules are tied to clicked, which setChecked does not emit, so FormShow calls them
    // itself.
    connect(cboxUseProxy, &QAbstractButton::clicked, this, &TFrmSetProxy::useProxyRule);
    connect(cboxProxyLogin, &QAbstractButton::clicked, this, &TFrmSetProxy::loginRule);
    connect(btnOk, &QAbstractButton::clicked, this, &TFrmSetProxy::btnOkClick);
    connect(btnCancel, &QAbstractButton::clicked, this, &TFrmSetProxy::btnCancelClick);
    if (BaseClass && BaseClass->Lan)
        BaseClass->Lan->TranslateForm(this, nullptr, {});
}

void TFrmSetProxy::FormShow() {
    edtProxyAddress->setText(UrlInfo.ProxyAddress);
    edtProxyPort->setText(UrlInfo.ProxyPort);
    edtUseName->setText(UrlInfo.UserName);
    edtUsePassword->setText(UrlInfo.UserPassword);
    cboxProxyLogin->setChecked(UrlInfo.UserLogin);
    // loginRule runs before useProxyRule so that, with the proxy off, useProxyRule has the last
    // word and disables the user fields whatever the login box says.
    loginRule();
    cboxUseProxy->setChecked(UrlInfo.UseProxy);
    useProxyRule();
}

void TFrmSetProxy::useProxyRule() {
    const bool on = cboxUseProxy->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(cboxProxyLogin), static_cast<QWidget*>(edtProxyAddress),
                       static_cast<QWidget*>(edtProxyPort)})
        w->setEnabled(on);
    // With the proxy on, the user fields follow the login box; with it off, they stay disabled
    // even while the login box is checked.
    if (on) {
        loginRule();
    } else {
        edtUseName->setEnabled(false);
        edtUsePassword->setEnabled(false);
    }
}

void TFrmSetProxy::loginRule() {
    edtUseName->setEnabled(cboxProxyLogin->isChecked());
    edtUsePassword->setEnabled(cboxProxyLogin->isChecked());
}

void TFrmSetProxy::SaveProxySettings() {
    UrlInfo.ProxyAddress = edtProxyAddress->text();
    UrlInfo.ProxyPort = edtProxyPort->text();
    UrlInfo.UserName = edtUseName->text();
    UrlInfo.UserPassword = edtUsePassword->text();
    UrlInfo.UseProxy = cboxUseProxy->isChecked();
    UrlInfo.UserLogin = cboxProxyLogin->isChecked();
    // The password is written to its own store as well as UrlInfo. UrlInfo has to be filled here
    // before TestService, which reads it.
    update::proxyPasswords().write(UrlInfo.UserPassword);
    update::SaveProxySettings(AppPath + IniName, UrlInfo, IniFileDate);
}

// error must not be null. Answers no code when the port is not a number, binding fails or the
// request fails; otherwise it answers the code the service returns for the query.
std::optional<int> TFrmSetProxy::TestService(QString* error) {
    update::UpdateHttp http;
    update::VorskWebService service(http);
    std::optional<int> code;
    if (!http.ApplyProxy(UrlInfo)) {
        *error = QStringLiteral("The proxy port is not a port number.");
        return code;
    }
    if (service.Bind(QUrl(UrlInfo.Url)))
        code = service.GetDataSetBySql(QStringLiteral("SELECT ParaID FROM CommonValue WHERE ParaID = 1"));
    if (!code)
        *error = service.lastError();
    return code;
}

void TFrmSetProxy::btnOkClick() {
    // A port the proxy cannot be reached on is refused here, before anything is written: the update
    // would otherwise end with no request and no word why.
    if (cboxUseProxy->isChecked() && !update::ProxyPortNumber(edtProxyPort->text())) {
        ShowLangMessageDlg(edtProxyPort->text().trimmed() + message("MSGConvertError"), message("MSG001"),
                           platform::MsgKind::Warning, platform::mbOK, DlgButtonTexts, 1, true, this);
        edtProxyPort->setFocus();
        edtProxyPort->selectAll();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The settings are saved before the test and stay saved even when the test fails.
    SaveProxySettings();
    // Starts at 0, so without the web service as the table source no test runs and the dialog
    // closes as confirmed.
    std::optional<int> code = 0;
    QString error;
    if (update::TablesFromService(DownloadModle))
        code = TestService(&error);
    // The cursor is restored before any message box is shown.
    QApplication::restoreOverrideCursor();
    if (!code) {
        Confirmed = false;
        // Not reached: the reason is shown and the dialog stays for other values.
        platform::MessageRequest box;
        box.text = error;
        box.caption = message("MSG001");
        box.kind = platform::MsgKind::Error;
        platform::dialogs().message(this, box);
        return;
    }
    // Only code 0 confirms. Code 2 warns and closes as cancelled, and any other code except 1
    // closes as cancelled without a message.
    Confirmed = *code == 0;
    if (*code == 1)
        return;   // the service wants other values: the dialog stays open
    // The message's %d is filled with the code.
    if (*code == 2)
        ShowLangMessageDlg(message("MSG0074").replace(QStringLiteral("%d"), QStringLiteral("2")), message("MSG001"),
                           platform::MsgKind::Warning, platform::mbOK, DlgButtonTexts, 1, true, this);
    EndModalForm(this, Confirmed ? platform::mrOk : platform::mrCancel);
}

// Closes as cancelled without reading the controls, so nothing typed since FormShow is saved.
void TFrmSetProxy::btnCancelClick() {
    Confirmed = false;
    EndModalForm(this, platform::mrCancel);
}
