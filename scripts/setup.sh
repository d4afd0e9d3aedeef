#!/bin/sh
# Installs every Debian package the build, the tests and the program need.
# Safe to run again: apt-get skips what is already there.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxkbcommon-dev libxcb1-dev libfontconfig-dev libexpat1-dev
  libsqlite3-dev sqlite3
  libturbojpeg0-dev
  libmuparser-dev
  libsodium-dev qtkeychain-qt6-dev
  php-cli php-soap
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  clang libclang-rt-dev
  fonts-liberation fonts-dejavu-core fonts-noto-cjk
  chromium
  poppler-utils xdg-utils
  xvfb dbus-daemon dbus-bin
  orca at-spi2-core python3-pyatspi xdotool openbox x11-utils
"

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
