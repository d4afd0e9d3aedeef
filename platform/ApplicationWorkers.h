#pragma once
// A worker thread a start-up step begins (a file read, a picture decoded, a catalogue opened) is done
// before the application object goes, whoever started it: the program or a test that never waits for
// it. At the process's end Qt's own objects (its image reader's plugin list among them) go before
// ours, and a worker that goes on into one of them then ends the process with SIGSEGV.
namespace platform {

// Runs `finish` as the application object goes: first thing in its destructor, before its windows go
// (a Qt post routine); for the application object there is now or, when there is none yet, the next
// one. Called by each function that starts a worker, with what finishes it (waits for it, stops it
// or drops what it read); `finish` does nothing when no worker runs. Named twice, it runs once.
void FinishWithApplication(void (*finish)());

} // namespace platform
