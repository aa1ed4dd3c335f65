#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run, test and package Tolvex,
# if any is missing. apt's output goes to a log that is shown only on failure.
# scripts/install-deps.sh --program leaves out the cross lanes' toolchains (MinGW,
# wine, the arm64 system): what building, running, testing and measuring the
# program on this machine needs, as scripts/run.sh and scripts/bench.sh ask.
set -euo pipefail

cross=1
[ "${1:-}" = "--program" ] && cross=0

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev libwayland-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xdotool
  qt6-wayland qt6-wayland-dev weston sway
  qt6-translations-l10n qt6-gtk-platformtheme
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  qt6-webengine-dev
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev
)
# The cross lanes (scripts/cross-tests.sh): Windows with MinGW-w64 in its POSIX
# threads variant, wine and GoogleTest's sources; 64-bit ARM with Debian's cross
# compiler, qemu and the arm64 toolkit and GoogleTest of a multiarch system.
cross_packages=(
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64 libgtest-dev:arm64
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ $cross -eq 1 ]; then
  packages+=("${cross_packages[@]}")
  # The arm64 packages install once dpkg takes that architecture too.
  dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

log="$(mktemp -t tolvex-apt.XXXXXX.log)"
echo "Instalando: ${missing[*]}"
if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "No se pudieron instalar los paquetes (registro: $log)" >&2
  exit 1
fi
rm -f "$log"
