#!/usr/bin/env bash
# Draws gui/assets/map_greece.png (641 x 739) from the GSHHG shorelines and borders
# that Debian ships with GMT, and the program's own county table.
# Needs, at authoring time only: apt-get install gmt gmt-gshhg-low qt6-base-dev
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
build="${BUILD_DIR:-$(mktemp -d)}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$data"  # gmt leaves its history file in the working directory

# Plate carree stretched for 38.3 N: 10.6 degrees of longitude across 641 px and
# 9.591 degrees of latitude down 739 px keep the scale equal both ways there.
west=19.2 east=29.8 south=33.0 north=42.591
region="$west/$east/$south/$north"
wide="18.7/30.3/32.5/43.1"  # a little beyond the frame so the lines run to its edges

# Intermediate resolution; islands under 5 km2 are left out.
gmt coast -R"$wide" -Di -A5 -W -M >"$data/coast.txt"
gmt coast -R"$wide" -Di -N1 -M >"$data/borders.txt"
# Land mask on the map's own pixel grid: lakes count as water.
gmt grdlandmask -R"$region" -I641+n/739+n -r -Di -A5 -N0/1/0/1/0 -G"$data/land.nc"
gmt grd2xyz "$data/land.nc" -ZTLu >"$data/land.u8"

cmake -S "$tools" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target draw_map -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/draw_map" "$data" "$tools/../map_greece.png" \
  "$west" "$east" "$south" "$north"
