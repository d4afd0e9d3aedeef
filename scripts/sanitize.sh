#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/) and runs
# the whole test suite under them; any report fails the run. Options go to ctest (e.g. -R core_).
#
# The readability matrix of every form under the long languages (the pseudo-translations and the
# longest real language) is left out here: it walks every mounting and model of every form once per
# language, checks layout rather than memory, and runs in the ordinary suite (scripts/test.sh). The
# forms in English, and the windows in the long languages, stay in.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The build runs our generators (catalogue, artwork): they are checked too, leaks aside.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVS_SANITIZE=ON -DKVS_BUILD_BENCH=OFF $launcher
cmake --build build-sanitize -j"${JOBS:-4}"
# intercept_tls_get_addr=0: with it, the leak check's tracer can crash in the sanitizer runtime on the
# thread-local storage of libraries the CUPS print plugin loads, at the exit of a test that printed
# (the print set-up test, a form's report), and the test fails with no report. Without it the runtime
# misses some thread-local blocks of such libraries when it looks for pointers, which can only add a
# leak report, never hide one.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j"${JOBS:-4}" \
  -E 'Readability\.EveryMountingAndModelIsReadableAtTheProgramsSize/[^ ]+_[A-Za-z]+( |$)' "$@"
