# Sourced by the scripts that need a Wayland compositor: start_weston BACKEND
# starts weston (as root too) with its own private XDG_RUNTIME_DIR and socket,
# exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY for it and leaves its process id in
# WESTON_PID; stop_weston ends it and removes the folder.
#  - headless: weston's headless backend, with no seat (no keyboard nor pointer);
#  - x11: weston inside the X server of DISPLAY (Xvfb), with a seat, so that its
#    windows are activated and the clipboard works.
start_weston() {
  command -v weston >/dev/null || { echo "Falta weston (paquete weston)" >&2; return 1; }
  local backend=headless-backend.so
  [ "$1" = x11 ] && backend=x11-backend.so
  WESTON_RUNTIME="$(mktemp -d -t tolvex-wayland.XXXXXX)"
  chmod 700 "$WESTON_RUNTIME"
  local socket="tolvex-$$-$1"
  XDG_RUNTIME_DIR="$WESTON_RUNTIME" weston --backend="$backend" --use-pixman --socket="$socket" \
    --width=1280 --height=1000 --idle-time=0 >"$WESTON_RUNTIME/weston.log" 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 300); do
    [ -S "$WESTON_RUNTIME/$socket" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$WESTON_RUNTIME/$socket" ]; then
    echo "weston no arrancó:" >&2
    cat "$WESTON_RUNTIME/weston.log" >&2
    return 1
  fi
  export XDG_RUNTIME_DIR="$WESTON_RUNTIME" WAYLAND_DISPLAY="$socket"
}

stop_weston() {
  [ -n "${WESTON_PID:-}" ] || return 0
  kill "$WESTON_PID" 2>/dev/null || true
  wait "$WESTON_PID" 2>/dev/null || true
  rm -rf "$WESTON_RUNTIME"
  WESTON_PID=""
}
