#!/bin/bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for the given time.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   (targets: history language ini picture expression versionlist soap)
# FUZZ_JOBS=N runs N targets at once (default 1). Each target starts from a copy of its seeds in
# fuzz/corpus/<target> and grows it in build-fuzz/corpus/<target>. libFuzzer writes what it finds to
# build-fuzz/artifacts/<target>/; after the run each input is filed by its kind:
#   crash-, leak-, oom-...    fuzz/crashes/<target>/, where CTest replays it in every build from then on;
#   timeout-, slow-unit-      fuzz/slow/<target>/: an input that ran over SLOW_SECONDS, kept for a look
#                             and a benchmark but never replayed as a crash (it would stall every build).
# One line per target gives executions, crashes and slow inputs. Exit status: 1 when a target crashed
# or stopped without saying why, else 2 when it found slow inputs, else 0.
# The last figures of each run are in build-fuzz/<target>.log.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
SECONDS_PER_TARGET=${1:-60}
[ $# -gt 0 ] && shift
TARGETS=${*:-"history language ini picture expression versionlist soap"}
JOBS=${FUZZ_JOBS:-1}
SLOW_SECONDS=10

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVS_FUZZ=ON \
  -DKVS_BUILD_TESTS=OFF -DKVS_BUILD_BENCH=OFF > /dev/null
set --
for t in $TARGETS; do set -- "$@" "fuzz_$t"; done
cmake --build build-fuzz --target "$@"

# Moves every input libFuzzer wrote for target $1 to the folder of its kind and prints its new path.
# A slow input also leaves the growing corpus, so later runs do not stall on it when they start.
file_findings() {
  local t=$1 f name dir
  for f in "build-fuzz/artifacts/$t"/* "fuzz/crashes/$t"/timeout-* "fuzz/crashes/$t"/slow-unit-*; do
    [ -f "$f" ] || continue
    name=${f##*/}
    case $name in
      timeout-* | slow-unit-*)
        dir=fuzz/slow/$t
        rm -f "build-fuzz/corpus/$t/${name##*-}" ;;
      *) dir=fuzz/crashes/$t ;;
    esac
    mkdir -p "$dir"
    mv "$f" "$dir/"
    echo "$dir/$name"
  done
}

run_one() {
  local t=$1 rc=0
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t"
  cp -n fuzz/corpus/"$t"/* "build-fuzz/corpus/$t/" 2>/dev/null || true
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;qt.gui.imageio*=false" ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
    "./build-fuzz/fuzz/fuzz_$t" "build-fuzz/corpus/$t" -max_total_time="$SECONDS_PER_TARGET" \
    -timeout="$SLOW_SECONDS" -report_slow_units="$SLOW_SECONDS" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$t/" > "build-fuzz/$t.log" 2>&1 || rc=$?
  echo "$rc" > "build-fuzz/$t.status"
}

# Inputs left by an interrupted run, or slow inputs an older version of this script put among the
# crashes, go where they belong first, so this run's figures count only what it found itself.
for t in $TARGETS; do
  for f in $(file_findings "$t"); do echo "$t: an earlier run's finding filed as $f"; done
  rm -f "build-fuzz/$t.status"
done

running=0
for t in $TARGETS; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n 2>/dev/null || wait
    running=$((running - 1))
  fi
done
wait

count() { if [ "$1" -eq 1 ]; then echo "1 $2"; else echo "$1 $3"; fi; }

status=0
for t in $TARGETS; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  crashes=0
  slow=()
  for f in $(file_findings "$t"); do
    case $f in
      fuzz/slow/*) slow+=("$f") ;;
      *) crashes=$((crashes + 1)) ;;
    esac
  done
  rc=$(cat "build-fuzz/$t.status" 2>/dev/null || echo "?")
  line="$t: $runs executions in ${SECONDS_PER_TARGET} s, $(count "$crashes" crash crashes), $(count ${#slow[@]} "slow input" "slow inputs")"
  [ ${#slow[@]} -eq 0 ] || line="$line (over $SLOW_SECONDS s: ${slow[*]})"
  # A timeout ends the run with a non-zero status too; anything else that does without writing an
  # input (a report at exit, a fuzzer that did not start) is a failure of its own.
  if [ "$rc" != 0 ] && [ "$crashes" -eq 0 ] && ! printf '%s\n' "${slow[@]}" | grep -q '/timeout-'; then
    line="$line; stopped with status $rc without writing an input, see build-fuzz/$t.log"
    crashes=1
  fi
  echo "$line"
  if [ "$crashes" -gt 0 ]; then
    status=1
  elif [ ${#slow[@]} -gt 0 ] && [ "$status" -eq 0 ]; then
    status=2
  fi
done
exit $status
