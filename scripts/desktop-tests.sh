#!/usr/bin/env bash
# The desktop lane: the tests labelled "desktop" of a build tree, on a real X
# server (Xvfb) with the xcb platform, real message boxes and real window
# activation. scripts/desktop-tests.sh [BUILD_DIR] [ctest arguments...]
# Xvfb is started on a free display for the run and stopped afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
. scripts/xvfb.sh
trap stop_xvfb EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
ctest --test-dir "$build" --output-on-failure -L '^desktop$' "$@"
