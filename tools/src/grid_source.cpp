// A built-in grid as the commands of qiro-tool take it by its key.
#include "grid_source.h"

#include "content/builtin_grids.h"

namespace qiro {

std::optional<BuiltinGridSource> builtinGridSource(std::string_view key) {
  const BuiltinGrid* entry = findBuiltinEntry(key);
  if (entry == nullptr) return std::nullopt;
  return BuiltinGridSource{definitionTokensOf(plainLinesOf(*entry)), entry->level};
}

}  // namespace qiro
