#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
if [ -x "$build/src/shell/kestravond-password" ]; then
  exec "$build/src/shell/kestravond-password"
fi
cat <<MSG
Built the libraries, tests and tools. The program's shell (tray icon, panel and vault window) is
not built yet, so there is no program to start. What can be run now:
  $build/tools/gallery/kv_gallery      renders the design system's components to PNG files
                                       (in $build/gallery)
  $build/bench/kv_bench_*              the benchmarks
  bash scripts/test.sh                 every test
MSG
