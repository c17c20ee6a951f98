// Built-in grids and grid IDs by name.
#include "grid_source.h"

#include "content/builtin_grids.h"
#include "generator/grid_id.h"

namespace qiro {

std::optional<GridSource> gridSource(std::string_view name, std::string& error) {
  if (const BuiltinGrid* entry = findBuiltinEntry(name))
    return GridSource{definitionTokensOf(plainLinesOf(*entry)), entry->level};
  // Anything that starts as an ID does is read as one, and told why it is not.
  if (looksLikeGridId(name)) {
    GridIdReading reading = readGridId(name);
    if (reading.content) return GridSource{definitionTokens(*reading.content), 1};
    error = gridIdErrorText(reading.error, true);
    return std::nullopt;
  }
  error = "no built-in grid '" + std::string(name) + "'";
  return std::nullopt;
}

}  // namespace qiro
