#pragma once
// The rich edit's (`TRichEdit`, the forms' one-line fields) interface for screen readers.

namespace accessibility {

// Installs it (once), with the gate raised over it.
void InstallRichEditAccessibility();

} // namespace accessibility
