#pragma once
// The update part (its wizard, the downloads and the web-service client, with the network, keyring and
// signature libraries they need) is a module beside the program, loaded when the Update button is
// first used: no first window needs it, and its libraries would otherwise be loaded at every start.
// The module takes the windows, the language engine and the application object from the program.
#include <QString>

class TFrmMainShell;

// The module's file in the program folder.
QString UpdateModulePath();
// Hands the main window's Update button a handler that loads the module at modulePath (once; it
// stays loaded) and runs its wizard. A module that cannot be loaded is reported in a box, and the
// main window goes on.
void InstallUpdateModule(const QString& modulePath);
// What the module does at the program's end (a waiting program file put in place); nothing when
// the module was never loaded, since only its wizard can leave one waiting.
void FinishUpdateModuleAtExit();

// The module's entry points.
extern "C" {
using KVSRunUpdateWizardFunction = void (*)(TFrmMainShell&);
using KVSFinishUpdateAtExitFunction = void (*)();
}
