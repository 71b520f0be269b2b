/*
 * Works out where pieces belong, when they lock or join, and how their pictures sit in their
 * cells. Rows count down from the top while y grows upwards, so going from cell to position flips
 * the row. The join test and the joined position use the same unit vector for a direction, which
 * keeps them in agreement.
 */
#include "gameplay/BoardGeometry.h"

using engine::Vec2;

namespace {

// Joined centres lie 2 half cells apart, so this leaves a little slack beyond that.
constexpr double kJoinReach = 2.05;  // in half cells
constexpr int kFallbackTolerance = 2;

Vec2 unitVector(_enumPuzzleDir direction) {
  switch (direction) {
    case kBelowNeighbour:
      return {0, -1};
    case kAboveNeighbour:
      return {0, 1};
    case kRightOfNeighbour:
      return {1, 0};
    case kLeftOfNeighbour:
      return {-1, 0};
  }
  return {};
}

}  // namespace

std::vector<Cell> allCells(int side) {
  std::vector<Cell> cells;
  // Matches Cell::indexIn: on a side of 3, index 5 is column 1, row 2, and 1 * 3 + 2 is 5 again.
  for (int index = 0; index < side * side; ++index) cells.push_back({index / side, index % side});
  return cells;
}

std::vector<Neighbour> neighboursOf(Cell cell, int side) {
  const auto [column, row] = cell;
  // The direction is seen from the neighbour: the cell to the left has this piece on its right.
  std::vector<Neighbour> neighbours{{{column - 1, row}, kRightOfNeighbour},
                                    {{column + 1, row}, kLeftOfNeighbour},
                                    {{column, row - 1}, kBelowNeighbour},
                                    {{column, row + 1}, kAboveNeighbour}};
  std::erase_if(neighbours, [side](const Neighbour& neighbour) { return !neighbour.cell.liesIn(side); });
  return neighbours;
}

_PuzzleBlock _PuzzleBlock::of(Cell cell, int side, float cellSide) {
  // On a side of 4 with cells of 100, row 0 starts at y = 300 and row 3 at 0.
  const engine::Rect rect{cell.column * cellSide, (side - 1 - cell.row) * cellSide, cellSide, cellSide};
  return {.cell = cell, .rect = rect, .centre = rect.centre(), .isEdge = cell.isEdge(side)};
}

SnapRule SnapRule::forCell(float cellSide) {
  // Whole-number division throughout: a cell of 100 gives 50, 25 and 2. A radius under 10 would
  // give a tolerance of 0, which no pair could meet, so the fallback steps in.
  const int halfCell = static_cast<int>(cellSide / 2);
  const int radius = halfCell / 2;
  const int tolerance = radius / 10;
  return {halfCell, radius, tolerance < 1 ? kFallbackTolerance : tolerance};
}

bool SnapRule::isNearHome(Vec2 piece, Vec2 home) const {
  return std::abs(home.x - piece.x) < radius && std::abs(home.y - piece.y) < radius;
}

bool SnapRule::reaches(Vec2 piece, Vec2 neighbour, _enumPuzzleDir direction) const {
  const Vec2 apart = piece - neighbour;
  const Vec2 axis = unitVector(direction);
  // The part of the distance along the direction, positive only on the expected side. With cells
  // of 100, a piece 98 to the right and 1 up has a gap of 98, under 102.5, and is 1 out of line,
  // under 2, so it joins.
  const float gap = apart.x * axis.x + apart.y * axis.y;
  const float across = apart.x * axis.y + apart.y * axis.x;
  return gap > 0 && gap < static_cast<float>(kJoinReach * halfCell) && std::abs(across) < crossTolerance;
}

Vec2 SnapRule::joinOffset(_enumPuzzleDir direction) const { return unitVector(direction) * (2 * halfCell); }

std::vector<Vec2> imageOffsets(const std::vector<engine::Size>& sizes, int side, float boardSide, float overlap) {
  std::vector<Vec2> offsets;
  std::vector<float> nextLeft(side, 0);         // of each row
  std::vector<float> nextTop(side, boardSide);  // of each column
  for (const Cell cell : allCells(side)) {
    const engine::Size size = sizes[cell.indexIn(side)];
    // Each row and column remembers where its next picture starts. Pictures 120 wide with an
    // overlap of 20 start at 0 and 100; in cells of 100 both centres then lie 60 from their cell's
    // left edge.
    const Vec2 centre{nextLeft[cell.row] + size.width / 2, nextTop[cell.column] - size.height / 2};
    offsets.push_back(centre - _PuzzleBlock::of(cell, side, boardSide / side).rect.origin());
    nextLeft[cell.row] += size.width - overlap;
    nextTop[cell.column] -= size.height - overlap;
  }
  return offsets;
}
