#pragma once
// The start-up and shut-down steps that the main routine and the main window run, kept outside
// main() so that tests run them in-process.
#include <QString>

class QWidget;

// Config.DisplayDebug, read at start-up (0 when missing).
extern int DisplayDebug;

// The main routine's steps before any window: program folder, stamps, first-run language.
void PrepareProgram(const QString& appDir);
// The main window's creation steps: data module (opens the catalogue), application object (settings,
// language, unit manager), DisplayDebug, cached message texts.
void CreateCoreObjects();
// Reports what start-up could not do (catalogue not opened, language file replaced by English), once.
void ReportStartupNotices(QWidget* parent);
// Frees the application object and the data module.
void DestroyCoreObjects();
