#!/usr/bin/env bash
# The start-up benchmark: the game against a bare Qt Widgets window, both from their start to
# their first painted window and in peak memory, on a private Xvfb, in one run.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-7}

cmake --build "$build" --target Q-I-RO-demo119 qiro-bare-window qiro-startup-bench >/dev/null
export SDL_AUDIODRIVER=dummy
exec "$root/tests/with-xvfb.sh" "$build/bench/qiro-startup-bench" \
  "$build/shell/Q-I-RO-demo119" "$build/bench/qiro-bare-window" "$runs"
