// A built-in grid as the commands of qiro-tool take it by its key.
#pragma once

#include <optional>
#include <string_view>

#include "text/text_list.h"

namespace qiro {

struct BuiltinGridSource {
  // Read from the entry's lines with their "%" suffixes, as the collection reads them.
  TextList definition;
  // The level the collection loads the grid at.
  int level = 0;
};

// The entry whose key is key (ASCII case ignored), or nothing.
std::optional<BuiltinGridSource> builtinGridSource(std::string_view key);

}  // namespace qiro
