#pragma once
// Registers the NQ-family and compact series forms with their launchers; the main routine calls it
// before the main window is created.
void RegisterNQForms();
