#pragma once
// The start-up and shut-down steps that the main routine and the main window run, kept outside
// main() so that tests run them in-process.
#include <QString>

class QWidget;

// Config.DisplayDebug, read at start-up (0 when missing).
extern int DisplayDebug;

// The main routine's steps before any window: program folder, stamps, first-run language.
void PrepareProgram(const QString& appDir);
// The main window's creation steps, one by one: the data module (opens the catalogue; replaces one
// made before) and the application object (settings, language, unit manager).
void CreateDataModule();
void CreateApplicationObject();
// All creation steps at once, for code that runs without the main window: data module, application
// object, DisplayDebug, cached message texts.
void CreateCoreObjects();
// Reports what start-up could not do (catalogue not opened, language file replaced by English), once.
void ReportStartupNotices(QWidget* parent);
// Frees the application object and the data module.
void DestroyCoreObjects();
