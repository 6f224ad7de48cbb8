#!/usr/bin/env bash
# Installs what is missing, builds Ostrel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)" --target ostrel-calc
if [[ $# -eq 0 ]]; then set -- examples/office-building.json; fi
exec build/cli/ostrel-calc "$@"
