#!/bin/bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for the given time.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   (targets: history language ini picture expression versionlist soap)
# FUZZ_JOBS=N runs N targets at once (default 1). Each target starts from a copy of its seeds in
# fuzz/corpus/<target> and grows it in build-fuzz/corpus/<target>; an input that crashes, leaks or
# times out is written to fuzz/crashes/<target>/, where CTest replays it in every build from then on.
# The last figures of each run are in build-fuzz/<target>.log.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
SECONDS_PER_TARGET=${1:-60}
[ $# -gt 0 ] && shift
TARGETS=${*:-"history language ini picture expression versionlist soap"}
JOBS=${FUZZ_JOBS:-1}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVS_FUZZ=ON \
  -DKVS_BUILD_TESTS=OFF -DKVS_BUILD_BENCH=OFF > /dev/null
set --
for t in $TARGETS; do set -- "$@" "fuzz_$t"; done
cmake --build build-fuzz --target "$@"

run_one() {
  t=$1
  mkdir -p "build-fuzz/corpus/$t" "fuzz/crashes/$t"
  cp -n fuzz/corpus/"$t"/* "build-fuzz/corpus/$t/" 2>/dev/null || true
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;qt.gui.imageio*=false" ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
    "./build-fuzz/fuzz/fuzz_$t" "build-fuzz/corpus/$t" -max_total_time="$SECONDS_PER_TARGET" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$t/" \
    > "build-fuzz/$t.log" 2>&1
}

status=0
running=0
for t in $TARGETS; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n 2>/dev/null || wait
    running=$((running - 1))
  fi
done
wait || status=1

for t in $TARGETS; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  crashes=$(grep -c '^==[0-9]*==ERROR\|^SUMMARY: \|deadly signal\|ALARM: working on the last Unit' "build-fuzz/$t.log" || true)
  echo "$t: $runs executions in ${SECONDS_PER_TARGET} s, $crashes crash reports"
  [ "$crashes" -eq 0 ] || status=1
done
exit $status
