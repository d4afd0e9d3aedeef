#pragma once
// The update wizard: welcome, destination folder, ready, copy (the update run), finish or cancel.
// The run itself is update::UpdateRun; the wizard shows its status, progress and log, asks its
// questions and offers the proxy dialog.
#include "core/dialogs/FrmShell.h"
#include "update/logic/UpdateRun.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

class QProgressBar;
class QStackedWidget;
class QTimer;
class TBitBtn;
class TFrmSetProxy;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TStringGrid;

class TFrmUpdate : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmUpdate(QWidget* parent = nullptr);
    ~TFrmUpdate() override;

    // ---- components, in creation order
    TLabel* labTitle = nullptr;
    QStackedWidget* nbMain = nullptr;
    QList<QWidget*> Pages;   // the eleven pages, by index
    TImage* imgWelcome = nullptr;
    TLabel* lbl2Welcome = nullptr;
    TMemo* mem2Welcome = nullptr;
    TPanel* Panel7 = nullptr;
    TLabel* lbl4Folder = nullptr;
    TLabel* lbl4FolderMore = nullptr;
    TLabel* lblFromPathTitle = nullptr;
    TLabel* lblFromPath = nullptr;
    TImage* imgFromPath = nullptr;
    TLabel* lbl4Install = nullptr;
    TLabel* lbl4InstallFolder = nullptr;
    TBitBtn* btnChangeFolder = nullptr;
    TPanel* Panel9 = nullptr;
    TLabel* lbl5Install = nullptr;
    TLabel* lbl5InstallMore = nullptr;
    TMemo* mem5Install = nullptr;
    TPanel* Panel11 = nullptr;
    TLabel* lbl6Install = nullptr;
    TLabel* lbl6InstallMore = nullptr;
    TMemo* mem6Install = nullptr;
    TLabel* mem8Install = nullptr;
    QProgressBar* pbarMain = nullptr;
    QProgressBar* pbarSecondary = nullptr;
    TBitBtn* btnDetailed1 = nullptr;
    TBitBtn* btnDetailed2 = nullptr;
    TStringGrid* sgCopyLog = nullptr;
    TLabel* lbl7Ok = nullptr;
    TMemo* mem7Ok = nullptr;
    TLabel* lblLog = nullptr;
    TStringGrid* sgLog = nullptr;
    TLabel* lbl7Cancel = nullptr;
    TMemo* mem7Cancel = nullptr;
    TPanel* Panel17 = nullptr;
    TBitBtn* btnBack = nullptr;
    TBitBtn* btnNext = nullptr;
    TBitBtn* btnCancel = nullptr;
    QTimer* Tm8Install = nullptr;

    // ---- fields
    int Step = 1;
    QString DownloadBase;
    QString Folder;
    bool Cancelled = false;
    update::UpdateSettings Settings;
    QString WsdlUrl;
    std::array<QString, 3> NextCaptions, NextHints;
    QString Dots;
    QString StatusText;
    bool ShowCopyLog = false;
    bool Running = false;
    QList<update::TFileInfo> Files;   // of the last run
    QPointer<TFrmSetProxy> FrmSetProxy;
    // The signing key the run checks the list with (tests use their own).
    QByteArray PublicKey = update::BuiltInPublicKey();

    void ShowStep(int step);
    void SetStatus(int phase, const QString& extra = {});
    void FillLog(TStringGrid* grid, int lastIndex);
    static QString GetInstallFolder();
    bool AskProxySettings(update::TUrlInfo& info);
    void RunUpdate();

    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void btnChangeFolderClick();
    void btnDetailed1Click();
    void btnDetailed2Click();
    void Tm8InstallTimer();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the window's close on the wizard's window (its modal host) go through Cancel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void EscapePressed();
    int info(const QString& id, platform::MsgKind kind, unsigned buttons, int arg = -1);

    update::UpdateRun* m_run = nullptr;   // the run under way
    QString m_cancelText;                 // the Cancel page's own text, before a reason is added
};

extern TFrmUpdate* FrmUpdate;
