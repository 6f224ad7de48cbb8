#!/usr/bin/env bash
# Installs what is missing, builds every test with warnings as errors and runs
# them; then the same under AddressSanitizer and UndefinedBehaviorSanitizer.
# First of all, the parts that must not need Qt are built and tested without it;
# the Debian package is checked after the build with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs="$(nproc)"

cmake --preset no-qt >/dev/null
cmake --build build-no-qt -j"$jobs"
ctest --test-dir build-no-qt --output-on-failure -j"$jobs"

cmake --preset ci >/dev/null
cmake --build build-ci -j"$jobs"
ctest --test-dir build-ci --output-on-failure -j"$jobs"
# The Debian package, made from the build just tested, and installed into a
# scratch root.
packaging/check_package.sh build-ci

if [[ "${OSTREL_SKIP_SANITIZERS:-}" != "1" ]]; then
  cmake --preset asan >/dev/null
  cmake --build build-asan -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi
