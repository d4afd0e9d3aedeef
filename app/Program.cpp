#include "app/Program.h"

#include "core/StartUp.h"
#include "core/accessibility/ScreenReaderSwitches.h"
#include "core/dialogs/FrmShell.h"
#include "core/dialogs/FrmSplash.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "core/mainwindow/UpdateModule.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTForms.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/lw_bh/LWBHForms.h"
#include "series/nq/NQForms.h"
#include "series/rv/RVForms.h"
#include "core/accessibility/AccessibleBusGuard.h"
#include "platform/FileWriter.h"
#include "platform/FontsAhead.h"
#include "platform/ServerFocus.h"
#include "settings/FrmAgreement.h"
#include "settings/SettingsFlow.h"

#include <QApplication>

void RegisterSeriesForms() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterKTForms();
    RegisterKTEVariantForms();
    RegisterRVForms();
    RegisterNQForms();
    RegisterLWBHForms();
}

void OpenMainWindow() {
    FrmSplash = new TFrmSplash();
    FrmSplash->show();
    QCoreApplication::processEvents();

    RegisterSeriesForms();
    FrmMainShell = new TFrmMainShell();
    FrmShell = new TFrmShell();
    InstallHistory();
    InstallSeriesServices();
    InstallSettings();
    InstallUpdateModule(UpdateModulePath());
    CreateStartupSeriesForms();

    FrmSplash->hide();
    delete FrmSplash;
    FrmSplash = nullptr;

    FrmMainShell->show();
}

void CloseProgram() {
    delete FrmShell;
    FrmShell = nullptr;
    delete FrmMainShell;
    FrmMainShell = nullptr;
    FinishUpdateModuleAtExit();
    DestroyCoreObjects();
}

int RunProgram(int argc, char** argv, const QString& programFolder) {
    platform::FailWritesPastFileSizeLimit();
    // The font configuration loads on a worker while the steps up to the first window run.
    platform::LoadFontsAhead();
    QApplication app(argc, argv);
    // On X a window is active once the server gives it the keyboard, not once it asks for it.
    platform::FollowServerFocus();
    // The guard stands in front of the accessibility bridge before the bridge can come on: at the
    // session's switches now, or as they turn on later.
    accessibility::InstallAccessibleBusGuard();
    accessibility::FollowScreenReaderSwitches();
    // The workers the start-up begins are finished as the application object goes, however this
    // function is left (platform/ApplicationWorkers).
    QApplication::setApplicationName(QStringLiteral("KVS"));
    QApplication::setApplicationVersion(QStringLiteral(KVS_VERSION));
    PrepareProgram(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
    ReadAgreementPictureAhead();
    RegisterSeriesForms();
    platform::AwaitFontsAhead();
    if (!RunAgreement())
        return 0;
    OpenMainWindow();
    const int rc = app.exec();
    CloseProgram();
    return rc;
}
