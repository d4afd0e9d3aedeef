#pragma once
// The first text a Qt program measures or draws waits for the system's font configuration
// (fontconfig: its configuration files and font caches), a few milliseconds at every start. Loaded on
// a worker thread from the first line of main(), it is ready by the time the first window is built,
// while the application object, the settings and the catalogue get ready meanwhile.
namespace platform {

// Starts loading the font configuration; call once, first thing in main(), before the application
// object exists. Does nothing when called again. Waited for when the application object goes.
void LoadFontsAhead();
// Returns once the configuration is loaded; at once when loading was never started. Call it before
// the first widget is built: text measured before it would make Qt load the configuration itself, a
// second time, while the worker is still at it.
void AwaitFontsAhead();

} // namespace platform
