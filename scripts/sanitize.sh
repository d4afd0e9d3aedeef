#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/) and runs
# the whole test suite under them; any report fails the run. Options go to ctest (e.g. -R core_).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The build runs our generators (catalogue, artwork): they are checked too, leaks aside.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVS_SANITIZE=ON -DKVS_BUILD_BENCH=OFF
cmake --build build-sanitize -j"${JOBS:-4}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j"${JOBS:-4}" "$@"
