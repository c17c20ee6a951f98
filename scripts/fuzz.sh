#!/usr/bin/env bash
# Builds the fuzz targets in a clang tree (build-fuzz, or $QIRO_FUZZ_BUILD) and runs each
# one for SECONDS (default 60), one after the other, from the seed corpus the tree's grids,
# states, preference files and texts make. Usage: scripts/fuzz.sh [SECONDS]
# A target that faults stops the run with its status; the input that did it is left in the
# build tree as crash-* (or timeout-*, leak-*) beside that target's corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=${QIRO_FUZZ_BUILD:-build-fuzz}
jobs=$(nproc 2>/dev/null || echo 2)
targets=(grid_definition game_state preferences unscramble hex_label grid_id)

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQIRO_FUZZ=ON -DQIRO_TESTS=OFF -DQIRO_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target "${targets[@]/%/_fuzz}"

seeds="$dir/fuzz/seeds"
fuzz/make-seeds.sh "$seeds"
# Leaks inside system libraries we do not own are listed in tests/lsan.supp; ours never are.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
# The preferences target writes two files a run: in memory they cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for t in "${targets[@]}"; do
  corpus="$dir/fuzz/corpus/$t"
  mkdir -p "$corpus"
  echo "== fuzz $t for ${seconds}s"
  log="$dir/fuzz/$t.log"
  # A single input that takes ten seconds is a hang: every reader answers in milliseconds.
  # Inputs stay within 512 bytes, room for a board of dozens of hexagons or a long state.
  status=0
  (cd "$dir/fuzz" && exec "./${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=512 \
    -print_final_stats=1 "corpus/$t" "seeds/$t") >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "== fuzz $t found a fault (status $status); the whole log is $log" >&2
    exit "$status"
  fi
done
echo "== every fuzz target ran ${seconds}s without a fault"
