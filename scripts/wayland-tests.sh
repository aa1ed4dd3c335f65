#!/usr/bin/env bash
# The Wayland lane: Qt's native wayland platform under weston and sway.
#  - the start-up test (no graphics driver nor web engine in the program, nothing
#    on its error channel, its peak memory) under weston's headless compositor,
#    which draws no title bars (as GNOME): Qt draws its own, and with Qt 6.4 the
#    program's own buffer integration keeps EGL out; and under sway, headless, a
#    compositor that draws the title bars itself, as KDE Plasma and the wlroots
#    desktops do;
#  - under weston's headless compositor, the windows' buffers with Qt's own title
#    bars drawn around them (every pixel painted);
#  - the message-flow tests under weston running inside Xvfb: the headless
#    compositor has no seat, so no window would ever be activated and the
#    clipboard would refuse every paste. The keys reach the widgets in-process,
#    as in the X11 lane; the tests that type or click through the X server, and
#    the one that checks the focus given back after a message box (on Wayland
#    the compositor, not the program, decides where the focus goes; weston 10
#    does not give it back), are left to the X11 lane.
# The tests that hold the windows in their own process load the program's buffer
# integration the way the program does, where it is built.
# scripts/wayland-tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
. scripts/xvfb.sh
. scripts/weston.sh
. scripts/sway.sh
trap 'stop_sway; stop_weston; stop_xvfb' EXIT
export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 NO_AT_BRIDGE=1
failures=0
# run TEST COMPOSITOR [ARGUMENTS...]: the test program on the compositor alone.
run() {
  echo "== $1 (wayland, $2)"
  (unset DISPLAY; timeout 600 "$build/tests/desktop/$1" "${@:3}") || failures=$((failures + 1))
}

start_weston headless
run startup_maps_test "weston headless"
stop_weston

start_sway
run startup_maps_test "sway headless"
stop_sway

plugins="$build/src/app/plugins"
if [ -d "$plugins/wayland-graphics-integration-client" ]; then
  export QT_PLUGIN_PATH="$(cd "$plugins" && pwd)" QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=tolvex-raster
fi

start_weston headless
run window_paint_desktop_test "weston headless"
stop_weston

start_xvfb
start_weston x11
x11_only='AndaluciaFlows.*:MessageFlows.GrainGuardTypedThroughTheWindowSystem:MessageFlows.GuardsAndTheirRecoveries'
run message_flows_desktop_test "weston x11" --gtest_filter="-$x11_only"

if [ "$failures" -ne 0 ]; then echo "Wayland: $failures programas de prueba fallaron" >&2; exit 1; fi
echo "Wayland: todo en orden"
