#!/usr/bin/env bash
# Builds the benchmarks in an optimised build of their own and prints one table: measure, thread
# (main: the window waits; pool: the work pool), goal, CPU time, wall time (for the main thread's
# rows), reference, ratio (reference ÷ CPU) and, for the rows over 100,000 logins, the growth
# from 10,000. Each figure is the median of three runs; the table ends with the load average. The
# references run in the same call: a plain substring scan for search, Python's csv and json
# modules (bench/python_reference.py) for reading import files.
#   KV_BENCH_BUILD_DIR  the build folder (default build-release)
#   KV_BENCH_JOBS       build jobs (default 3)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KV_BENCH_BUILD_DIR:-$here/build-release}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_NPM_DIR="$here/build-npm" >/dev/null
cmake --build "$build" -j "${KV_BENCH_JOBS:-3}" --target kv_bench_sync_merge kv_bench_vault_search \
  kv_bench_vault_unlock kv_bench_vault_changes kv_bench_import_csv kv_bench_import_file kv_bench_import_json \
  kv_bench_window_import >/dev/null
exec /usr/bin/python3 "$here/bench/bench_table.py" "$build/bench"
