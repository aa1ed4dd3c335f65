#!/usr/bin/env bash
# The Wayland lane: Qt's native wayland platform under weston.
#  - the start-up test (no graphics driver nor web engine in the program, nothing
#    on its error channel, its peak memory) under weston's headless compositor, as
#    on a desktop that draws the title bars itself (KDE: with Qt 6.4 a title bar of
#    Qt's own starts EGL, and the program keeps Qt's title bars where the desktop
#    draws none, as GNOME and weston),
#    and there too the windows' buffers, with Qt's own title bars drawn around
#    them (every pixel painted);
#  - the message-flow tests under weston running inside Xvfb: the headless
#    compositor has no seat, so no window would ever be activated and the
#    clipboard would refuse every paste. The keys reach the widgets in-process,
#    as in the X11 lane; the tests that type or click through the X server, and
#    the one that checks the focus given back after a message box (on Wayland
#    the compositor, not the program, decides where the focus goes; weston 10
#    does not give it back), are left to the X11 lane.
# scripts/wayland-tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
. scripts/xvfb.sh
. scripts/weston.sh
trap 'stop_weston; stop_xvfb' EXIT
export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 NO_AT_BRIDGE=1
failures=0
# run TEST BACKEND [ARGUMENTS...]: the test program on the compositor alone.
run() {
  echo "== $1 (wayland, weston $2)"
  (unset DISPLAY; timeout 600 "$build/tests/desktop/$1" "${@:3}") || failures=$((failures + 1))
}

start_weston headless
XDG_CURRENT_DESKTOP=KDE run startup_maps_test headless
QT_WAYLAND_DISABLE_WINDOWDECORATION=0 run window_paint_desktop_test headless
stop_weston

start_xvfb
start_weston x11
x11_only='AndaluciaFlows.*:MessageFlows.GrainGuardTypedThroughTheWindowSystem:MessageFlows.GuardsAndTheirRecoveries'
run message_flows_desktop_test x11 --gtest_filter="-$x11_only"

if [ "$failures" -ne 0 ]; then echo "Wayland: $failures programas de prueba fallaron" >&2; exit 1; fi
echo "Wayland: todo en orden"
