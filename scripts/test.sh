#!/usr/bin/env bash
# Installs what is missing, builds every target with AddressSanitizer and UBSan and warnings as
# errors, and runs every test (unit, integration, gui); then the fuzzers' smoke run
# (scripts/fuzz.sh --smoke; KV_FUZZ_SMOKE=0 leaves it out). The exit status is non-zero when
# either failed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${KV_TEST_BUILD_DIR:-$here/build-asan}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WERROR=ON -DKV_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
if [ "${KV_FUZZ_SMOKE:-1}" != 0 ]; then
  bash "$here/scripts/fuzz.sh" --smoke || status=$?
fi
exit "$status"
