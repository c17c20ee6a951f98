#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing,
# so that a second run costs nothing. Runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config   # the build
  libbenchmark-dev                   # the benchmarks
  libgtest-dev libgmock-dev          # the tests
  qt6-base-dev                       # the platform layer (Qt 6 Gui and Widgets, rcc, moc)
  qt6-qpa-plugins                    # Qt's offscreen and X11 back ends
  fonts-liberation                   # faces metric-compatible with the ones the drawings name
  libsdl2-dev                        # tones on the audio device
  libfontconfig-dev                  # the font configuration, read early on another core
  libx11-dev libxext-dev             # a look at the X server; window shapes in the X tests
  libxfixes-dev libxtst-dev          # the X tests: the cursor shown, a pointer moved by hand
  xvfb                               # the private X server the X tests start and stop
  openbox                            # the window manager some X tests start on that server
  clang libclang-rt-14-dev           # the fuzz targets: clang with libFuzzer and the sanitizers
  librsvg2-bin                       # the icon's PNG sizes, rendered from its SVG by the build
  desktop-file-utils appstream       # the install test validates the desktop entry and metainfo
  dbus-daemon at-spi2-core           # the accessibility test: a session bus and the a11y bus
  python3-pyatspi gir1.2-atspi-2.0   # a screen reader's client library, reading the board
  xdotool                            # its keys, typed on the private X server
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
