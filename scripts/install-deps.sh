#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run, test and package Tolvex,
# if any is missing. apt's output goes to a log that is shown only on failure.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xdotool
  qt6-translations-l10n qt6-gtk-platformtheme
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  qt6-webengine-dev
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
log="$(mktemp -t tolvex-apt.XXXXXX.log)"
echo "Instalando: ${missing[*]}"
if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "No se pudieron instalar los paquetes (registro: $log)" >&2
  exit 1
fi
rm -f "$log"
