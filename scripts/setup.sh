#!/usr/bin/env bash
# Installs, on Debian 12, every package the project builds, tests and runs with.
# Skips what is present; uses sudo only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libqt6svg6 qt6-qpa-plugins libqt6sql6-sqlite
  qcoro-qt6-dev qt6-image-formats-plugins qt6-translations-l10n fonts-dejavu-core qt6-base-private-dev
  libssl-dev openssl libsqlite3-dev sqlite3 libicu-dev libsecret-1-dev libpam0g-dev libglib2.0-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus dbus-x11 gnome-keyring libsecret-tools at-spi2-core
  python3 python3-dbusmock python3-dbus python3-gi
  libpam-wrapper libpamtest0 libpam-modules
  fonts-manrope fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk publicsuffix
  xvfb xauth xdotool x11-utils x11-apps xclip gir1.2-atspi-2.0 libxcb1-dev sox pulseaudio pulseaudio-utils
  clang libclang-rt-14-dev llvm-14
)

missing=()
# npm installs the strength estimator; a machine that already has node and npm keeps its own.
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

