#include "app/Program.h"

#include "core/StartUp.h"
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
#include "settings/SettingsFlow.h"

#include <QCoreApplication>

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
