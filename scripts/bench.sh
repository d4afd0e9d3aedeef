#!/bin/sh
# Installs what is needed, builds the benchmarks in Release (build-bench/) and prints one table of
# start-up, form opening, calculation, history, export and memory figures, each with its spread.
# Options go to the report: --runs N, --repetitions N, --memory-runs N, --filter REGEX, --min-time S.
# --bus first instead: how fast the program answers a client of the accessibility bus, each call's
# latency percentiles (bench/BusLatency.cpp), run as the bus tests run, on an X server of its own with
# the session's accessibility bus; its options follow: --rounds N, --idle-seconds S.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVS_BUILD_BENCH=ON > /dev/null
if [ "${1:-}" = "--bus" ]; then
  shift
  if ! grep -qs kvs_bench_bus build-bench/build.ninja; then
    echo "Google Benchmark or GoogleTest was not found: install libbenchmark-dev and libgtest-dev (scripts/setup.sh does)." >&2
    exit 1
  fi
  cmake --build build-bench --target kvs_bench_bus
  exec sh tests/support/on_x_server.sh sh tests/support/with_a11y_bus.sh ./build-bench/bench/kvs_bench_bus "$@"
fi
if ! grep -qs kvs_bench_report build-bench/build.ninja; then
  echo "Google Benchmark was not found: install libbenchmark-dev (scripts/setup.sh does)." >&2
  exit 1
fi
cmake --build build-bench --target kvs_bench kvs_bench_empty kvs_bench_report
exec ./build-bench/bench/kvs_bench_report "$@"
