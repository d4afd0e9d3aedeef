/*
 * Runs the update wizard from the main window and asks whether to restart when the wizard left an
 * update pending. At program exit it finishes that update, passing on the recorded answer.
 */
#include "update/UpdateFlow.h"

#include "core/BaseClass.h"
#include "core/CommonUnit.h"
#include "core/XMLLan.h"
#include "core/dialogs/LangMessageDlg.h"
#include "core/mainwindow/FrmMainShell.h"
#include "update/FrmUpdate.h"
#include "update/logic/UpdateRun.h"

namespace {
bool g_restart = false;

// Falls back to the message id itself when no language table is loaded.
QString text(const char* id) {
    const TXMLLan* lan = BaseClass ? BaseClass->Lan : nullptr;
    return lan ? lan->GetMessageText(QLatin1String(id)) : QLatin1String(id);
}
} // namespace

void RunUpdateWizard(TFrmMainShell& window) {
    window.FreeSeriesForms();
    FrmUpdate = new TFrmUpdate();
    FrmUpdate->ShowModal(&window);
    delete FrmUpdate;
    FrmUpdate = nullptr;
    if (!BaseClass || !BaseClass->UpdatePending)
        return;
    if (ShowLangMessageDlg(text("MSG0075"), text("MSG001"), platform::MsgKind::Information, platform::mbYes | platform::mbNo,
                           DlgButtonTexts, 1, true, &window) == platform::mrYes) {
        // Kept for FinishUpdateAtExit, which passes it on as the restart choice.
        g_restart = true;
        window.close();
    }
}

void InstallUpdate() { TFrmMainShell::UpdateHandler = RunUpdateWizard; }

void FinishUpdateAtExit() {
    if (BaseClass && BaseClass->UpdatePending)
        update::FinishPendingUpdate(TFrmUpdate::GetInstallFolder(), g_restart);
}
