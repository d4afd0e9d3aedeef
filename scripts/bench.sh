#!/bin/sh
# Installs what is needed, builds the benchmarks in Release (build-bench/) and prints one table of
# start-up, form opening, calculation, history, export and memory figures, each with its spread.
# Options go to the report: --runs N, --repetitions N, --memory-runs N, --filter REGEX, --min-time S.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVS_BUILD_BENCH=ON > /dev/null
if ! grep -qs kvs_bench_report build-bench/build.ninja; then
  echo "Google Benchmark was not found: install libbenchmark-dev (scripts/setup.sh does)." >&2
  exit 1
fi
cmake --build build-bench --target kvs_bench kvs_bench_empty kvs_bench_report
exec ./build-bench/bench/kvs_bench_report "$@"
