# Sourced by the scripts that need a compositor that draws the windows' title bars
# itself (server-side decorations, as KDE Plasma and the wlroots desktops do):
# start_sway starts sway headless, drawing in memory, in a private folder of its
# own, and exports WAYLAND_DISPLAY (the socket's full path) and a private
# XDG_RUNTIME_DIR for the programs that connect to it; stop_sway ends it and
# removes both folders. sway refuses to run as root: as root it runs as nobody.
start_sway() {
  command -v sway >/dev/null || { echo "Falta sway (paquete sway)" >&2; return 1; }
  SWAY_RUNTIME="$(mktemp -d -t tolvex-sway.XXXXXX)"
  chmod 700 "$SWAY_RUNTIME"
  printf 'xwayland disable\n' >"$SWAY_RUNTIME/config"
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$SWAY_RUNTIME"
    as=(runuser -u nobody --)
  fi
  env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$SWAY_RUNTIME" HOME="$SWAY_RUNTIME" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as[@]}" sway -c "$SWAY_RUNTIME/config" >"$SWAY_RUNTIME/sway.log" 2>&1 &
  SWAY_PID=$!
  local socket=""
  for _ in $(seq 300); do
    socket="$(find "$SWAY_RUNTIME" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)"
    [ -n "$socket" ] && break
    kill -0 "$SWAY_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$socket" ]; then
    echo "sway no arrancó:" >&2
    cat "$SWAY_RUNTIME/sway.log" >&2
    return 1
  fi
  SWAY_CLIENT_RUNTIME="$(mktemp -d -t tolvex-sway-client.XXXXXX)"
  chmod 700 "$SWAY_CLIENT_RUNTIME"
  export XDG_RUNTIME_DIR="$SWAY_CLIENT_RUNTIME" WAYLAND_DISPLAY="$socket"
}

stop_sway() {
  [ -n "${SWAY_PID:-}" ] || return 0
  kill "$SWAY_PID" 2>/dev/null || true
  wait "$SWAY_PID" 2>/dev/null || true
  rm -rf "$SWAY_RUNTIME" "$SWAY_CLIENT_RUNTIME"
  SWAY_PID=""
}
