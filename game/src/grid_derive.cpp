// Deriving a grid from its hexagon list when its definition is read: cells, hexagons, the
// topology, the line lists, fresh cell records and their positions.
#include <algorithm>

#include "game/game_state.h"
#include "game/grid.h"
#include "game/levels.h"
#include "hexagon/neighbourhood.h"

namespace qiro {

void Grid::derive() {
  // The hexagons were read in canonical form, sorted and without duplicates.
  addCornersOf(hexagons_, cellLabels_);
  touching_ = touchingHexagons(cellLabels_);
  topology_ = Topology::build(cellLabels_, touching_);
  // Hexagons closed by cells named one by one become full as well; those with three to
  // five corners among the cells are partial.
  hexagons_.clear();
  partial_.clear();
  for (int u = 1; u <= topology_->unitCount(); ++u) {
    const std::size_t corners = topology_->cellsOf(u).size();
    if (corners == 6) {
      hexagons_.append(touching_.item(u));
    } else if (corners >= 3) {
      partial_.append(touching_.item(u));
    }
  }
  hexagonCount_ = hexagons_.count();
  partialCount_ = partial_.count();
  allHexagonCount_ = hexagonCount_ + partialCount_;

  // Fresh records need their level applied again.
  position_ = PlayPosition(topology_->cellCount());
  solutionLoaded_ = false;
  levels_.appliedThreshold = 0;
  computePositions();
  edgeLines(hexagons_, links1_, links2_);
  holeAndBoundary(hexagons_, cellLabels_, holes_, boundary_);
}

void Grid::computePositions() {
  const HexShape& shape = shape_.shape;
  cellPoints_.assign(static_cast<std::size_t>(cellCount()) + 1, Point{});
  for (int c = 1; c <= cellCount(); ++c)
    cellPoints_[static_cast<std::size_t>(c)] = cellPosition(shape, cellLabels_.item(c));
  centres_.assign(static_cast<std::size_t>(allHexagonCount_) + 1, Point{});
  for (int h = 1; h <= allHexagonCount_; ++h) {
    const TextView label =
        h <= hexagonCount_ ? hexagons_.item(h) : partial_.item(h - hexagonCount_);
    centres_[static_cast<std::size_t>(h)] = hexagonPosition(shape, label);
  }
  touchingCentres_.assign(static_cast<std::size_t>(touchingCount()) + 1, Point{});
  for (int t = 1; t <= touchingCount(); ++t)
    touchingCentres_[static_cast<std::size_t>(t)] = hexagonPosition(shape, touching_.item(t));
}

void Grid::prepareForPlay() {
  applyLevel(*this);
  // After the level, which empties every cell that is not given.
  replayQueued(*this);
}

}  // namespace qiro
