#!/usr/bin/env bash
# Builds the tests alone with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan and runs them (offscreen: no display needed). Any sanitizer report
# fails the run. TOLVEX_RANDOM_STEPS makes the random-input test longer.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTOLVEX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target tolvex_tests
export QT_QPA_PLATFORM=offscreen
supp="$PWD/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
# The installed-tree and package checks need the program itself, which this build
# leaves out (a package would build it, sanitized, in the middle of the run).
ctest --test-dir build-asan --output-on-failure -E '^(install_tree_test|deb_package_test)$' -LE '^desktop$'
# The desktop lane too: real message boxes and their nested event loops. The
# plugins that the xcb platform opens are kept loaded, so that the leak check sees
# what they still hold (scripts/sanitizers/keep_loaded.c).
cc -shared -fPIC -o build-asan/keep_loaded.so "$supp/keep_loaded.c"
ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" LD_PRELOAD="$PWD/build-asan/keep_loaded.so" \
  scripts/desktop-tests.sh build-asan
