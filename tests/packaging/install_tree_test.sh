#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, its desktop entry and metainfo (both valid), its icons, and, where
# it is built, the program's Wayland buffer integration (its path in the prefix).
set -euo pipefail
build="$1"
id="$2"
plugin="${3:-}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect() { if [ -e "$prefix/$1" ]; then echo "ok: $1"; else echo "FALTA: $1"; failures=$((failures + 1)); fi; }
expect bin/tolvex
expect libexec/tolvex/tolvex-web
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do expect "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
expect share/doc/tolvex/LICENSE
[ -z "$plugin" ] || expect "$plugin"
[ -x "$prefix/bin/tolvex" ] || { echo "bin/tolvex no es ejecutable"; failures=$((failures + 1)); }
[ -x "$prefix/libexec/tolvex/tolvex-web" ] || { echo "libexec/tolvex/tolvex-web no es ejecutable"; failures=$((failures + 1)); }

# Nothing but the program and its data goes in: no tests, no benchmarks.
extra="$(find "$prefix/bin" -type f ! -name tolvex; find "$prefix/libexec" -type f ! -name tolvex-web)"
[ -z "$extra" ] || { echo "sobra: $extra"; failures=$((failures + 1)); }

desktop-file-validate "$prefix/share/applications/$id.desktop" || failures=$((failures + 1))
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || { echo "Icon no es $id"; failures=$((failures + 1)); }
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || failures=$((failures + 1))
grep -q "<release version=\"2.9\"" "$prefix/share/metainfo/$id.metainfo.xml" || { echo "versión"; failures=$((failures + 1)); }

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
