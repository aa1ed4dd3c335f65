#!/usr/bin/env bash
# tests/desktop/atspi_windows_test.sh PROGRAM: the program's windows seen by a
# screen reader under the desktop's GTK platform theme (the one Qt takes on a GNOME
# desktop). No desktop session is needed: a private session bus and accessibility
# bus are started for the check, the program runs on the X server the test was
# given, and the check asks the accessibility bus for the program's main window.
set -euo pipefail
program="$1"
here="$(dirname "$0")"
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "Falta $tool (paquetes dbus, at-spi2-core, python3-gi)" >&2; exit 1; }
done
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_windows_check.py" "$program"
