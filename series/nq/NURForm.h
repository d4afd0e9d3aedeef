#pragma once
// Registers the NUR series form with its launcher; the main routine calls it before the main window
// is created.
void RegisterNURForm();
