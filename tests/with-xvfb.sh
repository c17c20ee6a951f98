#!/usr/bin/env bash
# Runs a command on a private X server: starts Xvfb on a display no one uses (it picks
# the number itself and tells it through -displayfd), runs the command there with the
# X11 back end, and stops that server, whatever the command's outcome. Listing the test
# cases needs no server.
set -euo pipefail

if [ "${2:-}" = "--gtest_list_tests" ]; then exec "$@"; fi

dir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# A black root window, so what shows outside a shaped window is known. No reset when the
# last client leaves: a helper that connects and goes (the accessibility bus's launcher,
# xdotool) would otherwise leave the server refusing the next client for a moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if ! [ -s "$dir/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
