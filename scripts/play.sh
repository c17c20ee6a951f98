#!/usr/bin/env bash
# Plays the game: installs what is missing, builds the game and starts it in the player's
# data folder ($XDG_DATA_HOME/q-i-ro, by default ~/.local/share/q-i-ro, made when missing,
# chosen as the installed launcher chooses it), where its preferences and saved games stay
# from one run to the next.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"

# QIRO_BUILD_DIR picks another build folder than build/.
build="${QIRO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target Q-I-RO-demo119 >/dev/null

. "$root/packaging/data-folder.sh"
data=$(qiro_data_folder) || exit 1
cd "$data"
exec "$build/shell/Q-I-RO-demo119" "$@"
