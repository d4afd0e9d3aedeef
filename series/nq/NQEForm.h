#pragma once
// Registers the NQE form with its launcher; the main routine calls it before the main window is made.
void RegisterNQEForm();
