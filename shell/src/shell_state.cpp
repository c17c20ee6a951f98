// The program's shell state and the version text.
#include "shell/shell_state.h"

#include "text/scratch.h"

namespace qiro {

ShellState& shellState() {
  static ShellState state;
  return state;
}

Text versionText() {
  Text version(numberText(kVersionMajor));
  version.append(".", numberText(kVersionMinor));
  return version;
}

}  // namespace qiro
