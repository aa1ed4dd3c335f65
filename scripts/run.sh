#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts Tolvex.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --program
scripts/build.sh tolvex
exec ./build/src/app/tolvex "$@"
