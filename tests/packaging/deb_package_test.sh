#!/usr/bin/env bash
# Builds the Debian package of the build tree and checks what it brings along:
# the X11 platform and the fonts as dependencies, Qt's native Wayland platform as
# a recommendation (without it a Wayland session falls back to XWayland).
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(find "$out" -maxdepth 1 -name '*.deb' | head -1)"
[ -n "$deb" ] || { echo "no se generó el paquete"; exit 1; }

failures=0
field() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/ *(.*//'; }
expect() {
  if field "$1" | grep -qx "$2"; then echo "ok: $1 $2"; else echo "FALTA en $1: $2"; failures=$((failures + 1)); fi
}
expect Depends qt6-qpa-plugins
expect Depends fonts-liberation2
expect Recommends qt6-wayland
if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
