#pragma once
// What the fuzz entry points share: the entry point's signature, an offscreen application for the
// loaders that build widgets, and a stop that a fuzzer and the replay both report as a crash.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Creates the one QApplication (offscreen) on first use.
void EnsureApplication();

// A broken promise of the code under test: stops the run so the input is kept as a crash.
[[noreturn]] void Fail(const char* what);

} // namespace fuzz
