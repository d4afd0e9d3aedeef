#pragma once
// The program's start after the agreement and its end, as main() runs them: kept out of main() so
// that tests start the program the same way in-process.

#include <QString>

// The whole program, as main() runs it: the start-up order, the message loop, the end. Answers the
// exit code. The program folder (AppPath) is the executable's folder unless one is given (the
// benchmark session, which is built outside the program folder, gives it).
int RunProgram(int argc, char** argv, const QString& programFolder = QString());

// Registers every series form with its launchers and the catalogue tables it reads; the first call
// does it, later calls return at once. It needs no window, so main() runs it before the first one.
void RegisterSeriesForms();
// Registers the series forms (if not yet done), makes the main window and its services behind the
// splash, and shows it.
void OpenMainWindow();
// Frees the windows, lets the update module finish what it left waiting, frees the core objects.
void CloseProgram();
