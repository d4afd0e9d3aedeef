// The update as a module the program loads when the Update button is first used (see
// core/mainwindow/UpdateModule.h): these are the only names the program looks up in it.
#include "core/mainwindow/UpdateModule.h"
#include "update/UpdateFlow.h"

extern "C" {

__attribute__((visibility("default"))) void KVSRunUpdateWizard(TFrmMainShell& window) { RunUpdateWizard(window); }

__attribute__((visibility("default"))) void KVSFinishUpdateAtExit() { FinishUpdateAtExit(); }

}
