#!/usr/bin/env bash
# Builds the drawing tool and draws every picture but the map into gui/assets/.
# Needs only Qt 6 (qt6-base-dev) and the DejaVu fonts (fonts-dejavu-core).
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
build="${BUILD_DIR:-$(mktemp -d)}"
cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target draw_pictures -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw_pictures" "$tools/.."
