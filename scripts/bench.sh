#!/usr/bin/env bash
# Builds and runs the measurements (no display needed: offscreen platform).
#  - one keystroke in every converter window, to every field written;
#  - start-up of the whole program against a bare Qt window, to the first paint,
#    with peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
missing=()
for p in hyperfine time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
scripts/build.sh keystroke_bench startup_tolvex bare_window
export QT_QPA_PLATFORM=offscreen
./build/bench/keystroke_bench
hyperfine -N -w 3 -r 20 ./build/bench/startup_tolvex ./build/bench/bare_window
for program in startup_tolvex bare_window; do
  /usr/bin/time -f "$program: memoria máxima %M KiB" "./build/bench/$program"
done
