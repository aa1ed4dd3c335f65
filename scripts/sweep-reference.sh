#!/usr/bin/env bash
# Writes the sweep's reference, tests/sweep/display_reference.tsv, anew from this
# machine's build: what every window shows for the sweep's values and choices. It
# is made on x86-64, the platform the other builds are compared with; run it after
# a deliberate change of a unit table, a rule or what a window shows, and commit
# the file with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(uname -m)" != x86_64 ]; then
  echo "La referencia se escribe en x86-64 (esta máquina es $(uname -m))." >&2
  exit 1
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target display_sweep_test
TOLVEX_SWEEP_WRITE="$PWD/tests/sweep/display_reference.tsv" QT_QPA_PLATFORM=offscreen \
  build/tests/sweep/display_sweep_test --gtest_brief=1
