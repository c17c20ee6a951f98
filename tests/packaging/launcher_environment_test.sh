#!/usr/bin/env bash
# The installed launcher under the environments the XDG rules speak of: a relative or empty
# XDG_DATA_HOME is ignored, an XDG_DATA_HOME that is no folder and a home it cannot find are
# told in one line with status 1, and no folder is ever made at the root of the file system.
# With no display, the game itself says so and ends: the launcher has handed over to it.
# Usage: launcher_environment_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
cmake --install "$build" --prefix "$root/prefix" >/dev/null
launcher=$root/prefix/bin/q-i-ro
mkdir -p "$root/home" "$root/cwd"
: > "$root/a-file"

fail() { echo "FAILED: $*" >&2; exit 1; }

# Runs the launcher from $root/cwd with no display and the variables given (NAME=VALUE, or
# -u NAME to unset); sets status and said (standard error).
run() {
  set +e
  said=$(cd "$root/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
    SDL_AUDIODRIVER=dummy "$launcher" 2>&1 >/dev/null)
  status=$?
  set -e
}

game_ran() { [[ "$said" == Q-I-RO:\ no\ display* ]]; }
one_line() { [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ]; }

# An absolute XDG_DATA_HOME is used as it is.
run HOME="$root/home" XDG_DATA_HOME="$root/xdg"
game_ran || fail "absolute XDG_DATA_HOME: $said"
[ -d "$root/xdg/q-i-ro" ] || fail "absolute XDG_DATA_HOME: no folder"

# A relative one and an empty one are ignored: the home's .local/share, nothing in the
# current folder.
for value in "rel/data" ""; do
  rm -rf "$root/home/.local"
  run HOME="$root/home" XDG_DATA_HOME="$value"
  game_ran || fail "XDG_DATA_HOME='$value': $said"
  [ -d "$root/home/.local/share/q-i-ro" ] || fail "XDG_DATA_HOME='$value': not in the home"
  [ -z "$(ls -A "$root/cwd")" ] || fail "XDG_DATA_HOME='$value': made $(ls -A "$root/cwd")"
done

# An XDG_DATA_HOME that is a file.
run HOME="$root/home" XDG_DATA_HOME="$root/a-file"
[ "$status" -eq 1 ] && one_line && [[ "$said" == *"$root/a-file is not a folder"* ]] ||
  fail "XDG_DATA_HOME a file: status $status: $said"

# A home at the root of the file system, or under a folder that does not exist there.
for home in / /q-i-ro-missing-home; do
  run -u XDG_DATA_HOME HOME="$home"
  [ "$status" -eq 1 ] && one_line && [[ "$said" == *"root of the file system"* ]] ||
    fail "HOME=$home: status $status: $said"
done
[ ! -e /q-i-ro-missing-home ] || fail "a folder made at the root"

# Without HOME, the password database tells the home; a user it does not know has none.
# Switching users needs root.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  nobody_home=$(getent passwd 65534 | cut -d: -f6)
  set +e
  said=$(cd "$root/cwd" && env -u HOME -u XDG_DATA_HOME -u DISPLAY \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$launcher" 2>&1 >/dev/null)
  status=$?
  set -e
  if [ -n "$nobody_home" ] && [ ! -d "$nobody_home" ]; then
    [ "$status" -eq 1 ] && [[ "$said" == *"$nobody_home/.local/share/q-i-ro"* ]] ||
      fail "no HOME, user 65534: status $status: $said"
  fi
  set +e
  said=$(cd "$root/cwd" && env -u HOME -u XDG_DATA_HOME -u DISPLAY \
    setpriv --reuid=54321 --regid=54321 --clear-groups "$launcher" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" -eq 1 ] && one_line && [[ "$said" == "q-i-ro: no home folder for user 54321"* ]] ||
    fail "no HOME, unknown user: status $status: $said"
fi
echo "the launcher follows the XDG rules in every environment tried"
