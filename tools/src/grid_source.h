// A grid as the commands of qiro-tool take it by name: a built-in grid's key or a grid ID.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/text_list.h"

namespace qiro {

struct GridSource {
  // Read from a built-in entry's lines with their "%" suffixes, as the collection reads
  // them, or from an ID.
  TextList definition;
  // The level the collection loads a built-in grid at; 1 for an ID.
  int level = 0;
};

// The built-in grid whose key is name (ASCII case ignored), or the grid whose ID it is;
// nothing, with why in error, for neither.
std::optional<GridSource> gridSource(std::string_view name, std::string& error);

}  // namespace qiro
