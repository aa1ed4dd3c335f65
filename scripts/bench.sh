#!/usr/bin/env bash
# Builds and runs the measurements.
#  - one keystroke in every converter window, to every field written (offscreen);
#  - start-up of the whole program against a bare Qt window, from the start of the
#    process to its first paint handed to the window system (bench/first_paint),
#    with peak memory: on a real X server (Xvfb, the xcb platform), the runs of the
#    two alternating, the same on Wayland (the wayland platform: under sway,
#    headless, which draws the title bars, and under weston's headless compositor,
#    which draws none), and offscreen (to the end of the process) beside it;
#  - the currency window, from its menu command until the web windows' helper has
#    painted its window (xcb).
# scripts/bench.sh [runs]   (21 start-up runs of each unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
scripts/install-deps.sh --program
missing=()
for p in hyperfine time xvfb weston sway qt6-wayland; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
scripts/build.sh keystroke_bench startup_tolvex bare_window first_paint web_window_open

QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench

# A real X server on a free display.
. scripts/xvfb.sh
. scripts/weston.sh
. scripts/sway.sh
work="$(mktemp -d -t tolvex-bench.XXXXXX)"
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb

# One run: microseconds to the first paint and peak memory in KiB, appended to
# the program's two files.
run() {
  local program="$1" us kib
  read -r us kib < <(./build/bench/first_paint "./build/bench/$program" 2>/dev/null) ||
    { echo "$program no llegó a pintar su ventana" >&2; exit 1; }
  echo "$us" >>"$work/$program.us"
  echo "$kib" >>"$work/$program.kib"
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure TITLE: the alternated runs of the program and of the bare window on the
# platform of the environment, their medians and the program's ratio.
measure() {
  echo "$1, $runs ejecuciones alternadas de cada uno:"
  for _ in 1 2 3; do run startup_tolvex; run bare_window; done
  rm -f "$work"/*.us "$work"/*.kib
  for _ in $(seq "$runs"); do
    run startup_tolvex
    run bare_window
  done
  awk -v t="$(median "$work/startup_tolvex.us")" -v b="$(median "$work/bare_window.us")" \
      -v tr="$(median "$work/startup_tolvex.kib")" -v br="$(median "$work/bare_window.kib")" \
      -v tp="$(sort -n "$work/startup_tolvex.kib" | tail -1)" 'BEGIN {
    printf "  Tolvex:         mediana %.1f ms, memoria máxima %.1f MiB (la mayor de todas: %.1f MiB)\n", t / 1000, tr / 1024, tp / 1024
    printf "  ventana simple: mediana %.1f ms, memoria máxima %.1f MiB\n", b / 1000, br / 1024
    printf "  razón Tolvex / ventana simple: %.2f (meta: 1.10 o menos; memoria: 40 MiB o menos)\n", t / b
  }'
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
measure "Arranque hasta la primera pintura, xcb (Xvfb)"

# The same on Qt's native Wayland platform, under sway, which draws the title
# bars itself (as KDE and the wlroots desktops), and under weston, which draws
# none (as GNOME): Qt draws its own. With Qt 6.4 the program loads its own buffer
# integration, which starts no EGL; the measured program (which does not sit
# beside the plugin) and the bare window are both given it, so that both start
# the same toolkit and the ratio is the program's own work.
plugins="build/src/app/plugins"
if [ -d "$plugins/wayland-graphics-integration-client" ]; then
  export QT_PLUGIN_PATH="$PWD/$plugins" QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=tolvex-raster
fi
(
  start_sway
  trap stop_sway EXIT
  unset DISPLAY
  export QT_QPA_PLATFORM=wayland
  measure "Arranque hasta la primera pintura, wayland (sway sin pantalla, barras de título del compositor)"
)
(
  start_weston headless
  trap stop_weston EXIT
  unset DISPLAY
  export QT_QPA_PLATFORM=wayland
  measure "Lo mismo bajo weston sin pantalla, con las barras de título de Qt, como en GNOME"
)
unset QT_PLUGIN_PATH QT_WAYLAND_CLIENT_BUFFER_INTEGRATION
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

echo "Ventana de divisas, de la orden del menú a la primera pintura de la ventana del programa auxiliar (xcb):"
./build/bench/web_window_open 2>/dev/null | sed 's/^/  /'

echo "Arranque hasta el final del proceso, offscreen (sin OpenGL en ningún caso):"
export QT_QPA_PLATFORM=offscreen
hyperfine -N -w 3 -r 20 ./build/bench/startup_tolvex ./build/bench/bare_window
for program in startup_tolvex bare_window; do
  /usr/bin/time -f "$program: memoria máxima %M KiB" "./build/bench/$program" >/dev/null
done
