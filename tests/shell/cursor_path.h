// The arrow keys between two cells of a grid, for tests that play from the keyboard.
#pragma once

#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "game/grid.h"
#include "platform/key.h"
#include "shell/cell_cursor.h"

namespace qiro {

// The arrows that take the cursor from one cell to another, the fewest there are.
inline std::vector<Key> arrowsBetween(const Grid& grid, int from, int to) {
  const std::pair<CursorMove, Key> moves[] = {{CursorMove::kLeft, Key::Left},
                                              {CursorMove::kRight, Key::Right},
                                              {CursorMove::kUp, Key::Up},
                                              {CursorMove::kDown, Key::Down}};
  std::map<int, std::pair<int, Key>> cameFrom{{from, {0, Key::Other}}};
  std::queue<int> next;
  next.push(from);
  while (!next.empty() && !cameFrom.contains(to)) {
    const int c = next.front();
    next.pop();
    for (const auto& [move, key] : moves) {
      const int d = cellBeside(grid, c, move);
      if (cameFrom.emplace(d, std::pair{c, key}).second) next.push(d);
    }
  }
  std::vector<Key> keys;
  for (int c = to; c != from; c = cameFrom.at(c).first)
    keys.insert(keys.begin(), cameFrom.at(c).second);
  return keys;
}

}  // namespace qiro
