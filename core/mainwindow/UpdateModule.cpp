/*
 * Loads the update module from a shared library on first use and keeps its two entry points in one
 * record for the whole process. InstallUpdateModule gives the main window an Update handler that
 * calls loadModule on every click. The first successful load fills the record, and later clicks go
 * straight to the wizard. A failed load leaves the record empty, so the next click tries again.
 * FinishUpdateModuleAtExit reads the same record and does nothing while it is empty.
 */
#include "core/mainwindow/UpdateModule.h"

#include "core/CommonUnit.h"
#include "core/mainwindow/FrmMainShell.h"
#include "platform/DialogService.h"
#include "platform/SharedLibrary.h"

namespace {

struct LoadedModule {
    // Never unloaded: the module's Qt classes and the keyring's may stay registered with Qt.
    platform::SharedLibrary* library = nullptr;
    KVSRunUpdateWizardFunction runWizard = nullptr;
    KVSFinishUpdateAtExitFunction finishAtExit = nullptr;
};

// One record for the process, created on first call.
LoadedModule& module() {
    static LoadedModule m;
    return m;
}

// The module's entry points, loading it on first use; an empty text when they are there, else why not.
QString loadModule(const QString& path) {
    LoadedModule& m = module();
    if (m.runWizard && m.finishAtExit)
        return QString();
    // Deleted only on failure; on success its pointer goes into the record and is never freed.
    auto* library = new platform::SharedLibrary();
    if (!library->load(path)) {
        const QString error = library->errorString();
        delete library;
        return error;
    }
    const auto runWizard = reinterpret_cast<KVSRunUpdateWizardFunction>(library->symbol("KVSRunUpdateWizard"));
    // The second name is looked up only when the first was found, so errorString below still
    // describes whichever name was missing.
    const auto finishAtExit = runWizard ? reinterpret_cast<KVSFinishUpdateAtExitFunction>(
                                              library->symbol("KVSFinishUpdateAtExit"))
                                        : nullptr;
    if (!finishAtExit) {
        const QString error = library->errorString();   // the first name missing
        delete library;
        return error;
    }
    // Stored only once both entry points are found, so the early return above never sees half a
    // record.
    m = {library, runWizard, finishAtExit};
    return QString();
}

} // namespace

QString UpdateModulePath() { return AppPath + QStringLiteral("libKVSUpdate.so"); }

void InstallUpdateModule(const QString& modulePath) {
    TFrmMainShell::UpdateHandler = [modulePath](TFrmMainShell& window) {
        const QString error = loadModule(modulePath);
        if (error.isEmpty()) {
            module().runWizard(window);
            return;
        }
        platform::MessageRequest r;
        r.kind = platform::MsgKind::Error;
        r.caption = QStringLiteral("KVS");
        r.text = QStringLiteral("The update could not be started: ") + modulePath + QStringLiteral("\n") + error;
        platform::dialogs().message(&window, r);
    };
}

void FinishUpdateModuleAtExit() {
    if (module().finishAtExit)
        module().finishAtExit();
}
