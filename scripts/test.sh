#!/usr/bin/env bash
# Installs what is missing, then builds every target twice and runs every test in both builds:
#
#   build-asan  Debug with AddressSanitizer and UBSan: finds memory and undefined-behaviour
#               faults in our own code as they happen.
#   build       the optimised build scripts/run.sh makes (same flags, no sanitizer): the program
#               users run. Qt itself is not instrumented, and the sanitizer's quarantine keeps
#               freed memory intact, so Qt reading a freed widget shows only here. The
#               benchmarks are compiled here as well (scripts/bench.sh runs them).
#
# Both use warnings as errors and share one set-up and one fetch of the npm packages. Then the
# fuzzers' smoke run (scripts/fuzz.sh --smoke; KV_FUZZ_SMOKE=0 leaves it out). Arguments go to
# both ctest runs (e.g. -R pattern). The exit status is non-zero when anything failed.
#   KV_TEST_BUILDS  which builds to make and test (default "asan plain")
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
source "$here/scripts/build_flags.sh"
npm_dir="$here/build-npm"
jobs="$(nproc)"

status=0
failed=()
for kind in ${KV_TEST_BUILDS:-asan plain}; do
  case "$kind" in
    asan)
      build="${KV_TEST_BUILD_DIR:-$here/build-asan}"
      flags=("${asan_flags[@]}") ;;
    plain)
      # The folder and flags of scripts/run.sh, so that either command reuses the other's work.
      # The benchmarks are built here too (not run), so that none stops compiling unseen.
      build="$here/build"
      flags=("${plain_flags[@]}") ;;
    *) echo "KV_TEST_BUILDS: unknown build '$kind' (asan, plain)" >&2; exit 2 ;;
  esac
  echo "== $kind build: $build"
  cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" -DKV_NPM_DIR="$npm_dir"
  cmake --build "$build" -j "$jobs"
  echo "== $kind build: tests"
  (
    if [ "$kind" = asan ]; then
      export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
      export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    fi
    cd "$build" && ctest --output-on-failure -j "$jobs" "$@"
  ) || { status=1; failed+=("$kind build"); }
done

if [ "${KV_FUZZ_SMOKE:-1}" != 0 ]; then
  echo "== fuzzers: smoke run"
  KV_NPM_DIR="$npm_dir" bash "$here/scripts/fuzz.sh" --smoke || { status=1; failed+=("fuzz smoke run"); }
fi
if [ "$status" != 0 ]; then echo "FAILED: ${failed[*]}" >&2; fi
exit "$status"
