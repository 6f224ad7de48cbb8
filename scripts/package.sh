#!/usr/bin/env bash
# Builds the Debian package ostrel_<version>_amd64.deb and prints its path.
#   scripts/package.sh             a Release build of its own, in build-package/
#   scripts/package.sh BUILD_DIR   packages a configured build folder instead
#                                  (the test command passes its own)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-}"
if [[ -z "$build" ]]; then
  scripts/install-deps.sh >&2
  build=build-package
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_TESTS=OFF \
    -DOSTREL_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/package/ostrel_*.deb
(cd "$build" && cpack -G DEB >&2)
debs=("$build"/package/ostrel_*_amd64.deb)
if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
  echo "package.sh: expected one ostrel_*_amd64.deb in $build/package" >&2
  exit 1
fi
echo "${debs[0]}"
