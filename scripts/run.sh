#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
source "$here/scripts/build_flags.sh"
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja "${plain_flags[@]}" -DKV_NPM_DIR="$here/build-npm"
cmake --build "$build" -j "$(nproc)" --target kestravond-password
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<EOF
No display here. Kestravond Password is a desktop program: run this command in a desktop session
that has a keyring (a Secret Service such as gnome-keyring) and, for its tray icon, a system tray.
To watch it work in a private desktop of its own instead, run the end-to-end tests, which start
one and keep screenshots in $build/e2e-shots:
  ctest --test-dir "$build" -R '^e2e\.' --output-on-failure
EOF
  exit 1
fi
exec "$build/src/shell/kestravond-password" "$@"
