#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads of it: the
# desktop entry and the metainfo validate, the icon is there as SVG and at every PNG size
# with those pixels, and the launcher is executable. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=example.q_i_ro.QIRO
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
test -x "$prefix/bin/q-i-ro"
test -x "$prefix/libexec/q-i-ro/Q-I-RO-demo119"
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
    echo "$png is ${w}x$h, not ${size}x$size" >&2
    exit 1
  fi
done
echo "installed and validated"
