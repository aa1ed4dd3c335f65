#!/usr/bin/env bash
# tests/support/own_display.sh PROGRAM [ARGUMENTS...]: runs a desktop test program
# on an X server of its own (Xvfb on a free display, started for it and stopped
# after it), so that desktop tests can run side by side without taking each
# other's window activation, focus or clipboard. Exits with the program's status.
set -euo pipefail
. "$(dirname "$0")/../../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
export QT_QPA_PLATFORM=xcb
"$@"
