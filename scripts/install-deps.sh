#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Ostrel needs, when missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libcups2-dev
  # The exported report's bookmarks and document information (README, Dependencies).
  libqpdf-dev
  nlohmann-json3-dev rapidjson-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  # scripts/package.sh: CPack finds the package's dependencies with
  # dpkg-shlibdeps, which it runs on the files that `file` calls ELF.
  dpkg-dev file
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(valgrind clang-format)
  # Printing to a real printer: a CUPS server of the test's own with a PDF
  # queue, and the tools that read the PDF back.
  packages+=(cups cups-client printer-driver-cups-pdf poppler-utils)
  # The report's bookmarks read back.
  packages+=(qpdf)
  # Checking the Debian package: its lint, the desktop entry, the metainfo,
  # the manual pages and the file type as a desktop sees it once installed.
  packages+=(lintian desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin xdg-utils)
  # The wizard read over the real AT-SPI bus (tests/gui/wizard/atspi): an X
  # server, a D-Bus session bus, the AT-SPI bus launcher and registry, and
  # libatspi for Python.
  packages+=(xvfb dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
