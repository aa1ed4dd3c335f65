#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in ./build-fuzz and runs each on
# its seeds (fuzz/corpus/<target>) for a fixed time: FUZZ_SECONDS each (20 unless
# set). A crash, a sanitizer report or a broken property fails the run and keeps
# the input in build-fuzz/crash-<target>-*. scripts/fuzz.sh <target>... runs
# only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j"$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build-fuzz/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] && targets+=("${exe#build-fuzz/fuzz_}")
  done
fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  echo "fuzz_$t: ${seconds} s"
  # New inputs go to the working corpus; the seeds in the repository stay as they are.
  if ! build-fuzz/"fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crash-$t-" "$work" "fuzz/corpus/$t" 2>&1 | tail -n 40; then
    echo "fuzz_$t falló" >&2
    exit 1
  fi
done
