#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (offscreen: no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# On a CI machine a build tree goes once the last lane that reads it has passed:
# all of them side by side would take several gigabytes of its disk.
tidy() { if [ "${CI:-}" = true ]; then rm -rf "$@"; fi; }
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -LE '^desktop$'
# The desktop lane: real X server, real message boxes and focus.
scripts/desktop-tests.sh build
# The Wayland lane: the start-up and message-flow tests on Qt's wayland platform
# under weston.
scripts/wayland-tests.sh build
# The cross lanes: the rule libraries on Windows (wine), the rules, unit tables and
# the display sweep on 64-bit ARM (qemu), against the x86-64 reference.
scripts/cross-tests.sh
tidy build-mingw build-arm64
# Quality gates: the fuzz targets of the text readers for a short while, then the
# tests again under the address and undefined-behaviour sanitizers.
scripts/fuzz.sh
tidy build-fuzz build
scripts/sanitize.sh
