#!/usr/bin/env bash
# The cross lanes, built and run on this machine (x86-64 Debian 12; the toolchains
# come from scripts/install-deps.sh):
#   windows  the plain C++ rule libraries and their tests (TOLVEX_RULES_ONLY), built
#            with MinGW-w64 in build-mingw along with GoogleTest from Debian's
#            sources, and run under wine;
#   arm64    the same tests, the unit table tests and the display sweep, built
#            against Debian's arm64 toolkit in build-arm64 and run under
#            qemu-aarch64 -L / (another library root makes the loader and the C
#            library disagree, and threads hang). The sweep fails on a displayed
#            value that differs from the x86-64 reference by more than one in its
#            last digit, and lists those that differ by one.
# scripts/cross-tests.sh [windows] [arm64]: both unless named.
set -euo pipefail
cd "$(dirname "$0")/.."
lanes=("$@")
[ ${#lanes[@]} -gt 0 ] || lanes=(windows arm64)
jobs="$(nproc)"

windows_lane() {
  cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_RULES_ONLY=ON -DTOLVEX_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
  cmake --build build-mingw -j"$jobs"
  # A wine prefix of the build's own, made before the tests start side by side;
  # no .NET or web engine installer is offered for it.
  export WINEPREFIX="$PWD/build-mingw/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot --init >/dev/null 2>&1
  wineserver -w
  local status=0
  ctest --test-dir build-mingw -j"$jobs" --output-on-failure || status=$?
  wineserver -k 2>/dev/null || true
  return $status
}

arm64_lane() {
  cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_BUILD_BENCHMARKS=OFF >/dev/null
  local tests
  tests="$(ctest --test-dir build-arm64 -N | sed -n 's/^ *Test *#[0-9]*: //p' |
           grep -E '(_rules_test|unit_search_test|unit_tables_test|display_sweep_test)$')"
  # shellcheck disable=SC2086
  cmake --build build-arm64 -j"$jobs" --target $tests
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir build-arm64 -j"$jobs" --output-on-failure -E '^display_sweep_test$' \
    -R "^($(echo $tests | tr ' ' '|'))\$"
  # The sweep with its output kept, so that the values that differ by one are listed.
  local log=build-arm64/display_sweep.log status=0
  ctest --test-dir build-arm64 -V -R '^display_sweep_test$' >"$log" 2>&1 || status=$?
  grep -E 'by one in the last digit|displayed values compared' "$log" | sed 's/^[0-9]*: //' || true
  if [ $status -ne 0 ]; then
    head -n 400 "$log"
    echo "El barrido de arm64 difiere de la referencia de x86-64 (registro completo: $log)" >&2
  fi
  return $status
}

for lane in "${lanes[@]}"; do
  echo "== Cross lane: $lane"
  start=$SECONDS
  case "$lane" in
    windows) windows_lane ;;
    arm64) arm64_lane ;;
    *) echo "Carril desconocido: $lane (windows, arm64)" >&2; exit 2 ;;
  esac
  echo "== Cross lane $lane: $((SECONDS - start)) s"
done
