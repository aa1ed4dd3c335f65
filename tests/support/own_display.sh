#!/usr/bin/env bash
# tests/support/own_display.sh PROGRAM [ARGUMENTS...]: runs a desktop test program
# on an X server of its own (Xvfb on a free display, started for it and stopped
# after it), so that desktop tests can run side by side without taking each
# other's window activation, focus or clipboard. Exits with the program's status.
set -euo pipefail
. "$(dirname "$0")/../../scripts/xvfb.sh"
# A desktop session has its runtime folder; without one Qt warns at every start
# (and the start-up test reads the program's error channel).
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="$(mktemp -d -t tolvex-runtime.XXXXXX)"
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR="$runtime"
fi
trap 'stop_xvfb; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
"$@"
