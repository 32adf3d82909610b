#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target kestravond-password
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: run this from a desktop session, or try it headless with: xvfb-run -a dbus-run-session -- $build/src/shell/kestravond-password" >&2
  exit 1
fi
exec "$build/src/shell/kestravond-password" "$@"
