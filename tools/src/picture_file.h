// Writing qiro-tool's pictures so that a file is only ever replaced by a whole new one.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace qiro {

// Writes layer as a PNG to a new file beside path, checks that the file is whole, pushes
// it to the disk and only then renames it over path. On any failure the new file is
// removed, whatever stood at path is left as it was, and the answer is false.
bool savePngReplacing(const Layer& layer, std::string_view path);

}  // namespace qiro
