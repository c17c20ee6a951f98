# The player's data folder, by the XDG rules: $XDG_DATA_HOME/q-i-ro when XDG_DATA_HOME is an
# absolute path (a relative or empty one is ignored), else ~/.local/share/q-i-ro, the home
# folder taken from HOME or, without an absolute HOME, from the password database. The
# folder is made when missing, but never a folder at the root of the file system. Prints it,
# or one line on standard error and returns 1. Plain sh: the installed launcher holds it.
qiro_data_folder() {
  case "${XDG_DATA_HOME:-}" in
    /*) qiro_share=$XDG_DATA_HOME ;;
    *)
      qiro_home=${HOME:-}
      case "$qiro_home" in
        /*) ;;
        *) qiro_home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6) ;;
      esac
      case "$qiro_home" in
        /*) ;;
        *)
          echo "q-i-ro: no home folder for user $(id -u): set HOME or XDG_DATA_HOME" >&2
          return 1
          ;;
      esac
      qiro_share=${qiro_home%/}/.local/share
      ;;
  esac
  qiro_data=${qiro_share%/}/q-i-ro
  # The nearest part of the path that exists already is where the folders would be made.
  qiro_found=$qiro_data
  while [ ! -e "$qiro_found" ] && [ ! -L "$qiro_found" ]; do
    qiro_found=$(dirname "$qiro_found")
  done
  if [ ! -d "$qiro_found" ]; then
    echo "q-i-ro: $qiro_found is not a folder, so the saved games cannot go in $qiro_data" >&2
    return 1
  fi
  if [ "$qiro_found" = / ]; then
    echo "q-i-ro: $qiro_data would start a folder at the root of the file system: set HOME or XDG_DATA_HOME" >&2
    return 1
  fi
  if ! mkdir -p "$qiro_data" 2>/dev/null; then
    echo "q-i-ro: cannot make the folder $qiro_data for the saved games" >&2
    return 1
  fi
  printf '%s\n' "$qiro_data"
}
