#pragma once
// Registers the LW- and BH-family series forms with their launchers.
void RegisterLWBHForms();
