#!/usr/bin/env bash
# Builds the icon tool and draws the program's icon (SVG and PNG sizes) into
# packaging/icons/. Needs only Qt 6 (qt6-base-dev).
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
icons="$tools/../../../packaging/icons"
build="${BUILD_DIR:-$(mktemp -d)}"
mkdir -p "$icons"
cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target draw_icon -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw_icon" "$icons"
