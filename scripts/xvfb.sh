# Sourced by the scripts that need a real X server: start_xvfb starts Xvfb on a
# free display (it writes the number it chose to the descriptor it is given),
# exports DISPLAY for it and leaves its process id in XVFB_PID; stop_xvfb ends it.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Falta Xvfb (paquete xvfb)" >&2; return 1; }
  local fifo displayfd number
  fifo="$(mktemp -u -t tolvex-xvfb.XXXXXX)"
  mkfifo "$fifo"
  exec {displayfd}<>"$fifo"
  rm -f "$fifo"
  Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  if ! read -r -t 30 -u "$displayfd" number; then
    echo "Xvfb no arrancó" >&2
    return 1
  fi
  export DISPLAY=":$number"
  # No desktop session: no accessibility bus to wait for.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 NO_AT_BRIDGE=1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
}
