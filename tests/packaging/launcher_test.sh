#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed launcher on the
# display given (a private Xvfb): the game must run, from the installed program, in the
# player's data folder, which the launcher makes, and show its window.
# Usage: launcher_test.sh BUILD_DIR SHOWS_WINDOW (tests/packaging/shows_window.cpp)
set -euo pipefail
build=$1
shows_window=$2
root=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$root/prefix" >/dev/null
export XDG_DATA_HOME="$root/data" SDL_AUDIODRIVER=dummy
"$root/prefix/bin/q-i-ro" &
pid=$!
# The launcher replaces itself by the game, so the game keeps its process. The waits poll
# for up to a minute: long enough for any machine, and over as soon as the game is there.
for _ in $(seq 1 600); do
  if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$root/prefix/libexec/q-i-ro/Q-I-RO-demo119" ]; then break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
test "$(readlink "/proc/$pid/exe")" = "$root/prefix/libexec/q-i-ro/Q-I-RO-demo119"
test "$(readlink "/proc/$pid/cwd")" = "$root/data/q-i-ro"
# It found the display and opened its window, and runs on with it.
shown=
for _ in $(seq 1 600); do
  if "$shows_window" "$pid"; then shown=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
test -n "$shown"
kill -0 "$pid"
echo "the installed launcher started the game in its data folder"
