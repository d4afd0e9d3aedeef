#pragma once
// Registers the KT-family series forms with their launchers; the main routine calls it before the
// main window is created.
void RegisterKTForms();
