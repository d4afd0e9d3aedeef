#pragma once
// Registers the RV-family series forms with their launchers; the main routine calls it before the
// main window is created.
void RegisterRVForms();

// The RV4K form on its two buttons (RV4K, RV4KW).
void RegisterRV4KForm();
