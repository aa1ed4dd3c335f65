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
# A desktop session has its runtime folder; without one Qt warns at every start.
runtime="$(mktemp -d -t tolvex-runtime.XXXXXX)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
ctest --test-dir "$build" --output-on-failure -L '^desktop$' "$@"
