#pragma once
// Registers the KTE-Z and KTE-W7KV forms with their launchers and the KTE-W7KV report and page with
// the print dialog; the main routine calls it before the main window is created.
void RegisterKTEVariantForms();
