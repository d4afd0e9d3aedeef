// The main routine: the start-up order, nothing else.
#include "core/StartUp.h"
#include "core/dialogs/FrmShell.h"
#include "core/dialogs/FrmSplash.h"
#include "core/history/History.h"
#include "core/mainwindow/FrmMainShell.h"
#include "core/mainwindow/UpdateModule.h"
#include "core/mainwindow/SeriesLaunchers.h"
#include "series/engine/SeriesServices.h"
#include "series/kt/KTForms.h"
#include "series/lw_bh/LWBHForms.h"
#include "series/kte_variants/KTEVariantForms.h"
#include "series/nq/NQForms.h"
#include "series/rv/RVForms.h"
#include "settings/FrmAgreement.h"
#include "settings/SettingsFlow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVS"));
    QApplication::setApplicationVersion(QStringLiteral(KVS_VERSION));
    PrepareProgram(QCoreApplication::applicationDirPath());
    if (!RunAgreement())
        return 0;

    FrmSplash = new TFrmSplash();
    FrmSplash->show();
    QCoreApplication::processEvents();

    RegisterKTForms();
    RegisterKTEVariantForms();
    RegisterRVForms();
    RegisterNQForms();
    RegisterLWBHForms();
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
    const int rc = app.exec();

    delete FrmShell;
    delete FrmMainShell;
    FinishUpdateModuleAtExit();
    DestroyCoreObjects();
    return rc;
}
