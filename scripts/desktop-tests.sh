#!/usr/bin/env bash
# The desktop lane: the tests labelled "desktop" of a build tree, on a real X
# server (Xvfb) with the xcb platform, real message boxes and real window
# activation. scripts/desktop-tests.sh [BUILD_DIR] [ctest arguments...]
# Xvfb is started on a free display for the run and stopped afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
command -v Xvfb >/dev/null || { echo "Falta Xvfb (paquete xvfb)" >&2; exit 1; }

# Xvfb writes the display number it chose to the descriptor it is given.
fifo="$(mktemp -u -t tolvex-xvfb.XXXXXX)"
mkfifo "$fifo"
exec {displayfd}<>"$fifo"
rm -f "$fifo"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
if ! read -r -t 30 -u "$displayfd" number; then
  echo "Xvfb no arrancó" >&2
  exit 1
fi
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
# No desktop session: no accessibility bus to wait for.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 NO_AT_BRIDGE=1
ctest --test-dir "$build" --output-on-failure -L '^desktop$' "$@"
