#pragma once
// What the main window's All Settings button runs: the settings dialog, then what its answer asks
// for (language texts, sales area, unit schemes, value lists), then the settings file's and the
// catalogue's times set back and the catalogue reconnected.
class TFrmMainShell;

void RunAllSettings(TFrmMainShell& window);
// Hands RunAllSettings to the main window's All Settings button.
void InstallSettings();
