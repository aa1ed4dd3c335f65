#!/usr/bin/env bash
# The desktop lane: the tests labelled "desktop" of a build tree, on real X
# servers (Xvfb) with the xcb platform, real message boxes and real window
# activation. scripts/desktop-tests.sh [BUILD_DIR] [ctest arguments...]
# Each test program runs on an X server of its own (tests/support/own_display.sh,
# started and stopped by ctest around it), so the tests run side by side:
# TOLVEX_DESKTOP_JOBS of them at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
command -v Xvfb >/dev/null || { echo "Falta Xvfb (paquete xvfb)" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure -L '^desktop$' -j "${TOLVEX_DESKTOP_JOBS:-4}" "$@"
