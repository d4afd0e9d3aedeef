#pragma once
// Registers the RV-family series forms with their launchers; the main routine calls it before the
// main window is created.
void RegisterRVForms();
