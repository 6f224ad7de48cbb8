#!/usr/bin/env bash
# Installs what is missing, builds Ostrel and starts it. Without a display the
# calculator runs on the example assessment instead (or on the document given).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)" --target ostrel ostrel-calc
if [[ $# -eq 0 && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec build/apps/ostrel
fi
if [[ $# -eq 0 ]]; then
  echo "No display: running the calculator on examples/office-building.json" >&2
  set -- examples/office-building.json
fi
exec build/apps/ostrel-calc "$@"
