#pragma once
// What the main window's (hidden) Update button runs, and what the program does at its end when an
// update left a new program file waiting.
class TFrmMainShell;

// Frees the series forms, runs the wizard and, when it brought a new program file, offers to
// restart the program with it (MSG0075); Yes closes the main window.
void RunUpdateWizard(TFrmMainShell& window);
// Hands RunUpdateWizard to the main window's Update button.
void InstallUpdate();
// Puts a waiting program file in place and, after Yes to the restart question, starts it.
void FinishUpdateAtExit();
