// The version text.
#include "shell/shell_state.h"

#include "text/scratch.h"

namespace qiro {

Text versionText() {
  Text version(numberText(kVersionMajor));
  version.append(".", numberText(kVersionMinor));
  return version;
}

}  // namespace qiro
