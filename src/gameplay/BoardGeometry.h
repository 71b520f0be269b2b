#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"

// The board's rules that need no scene. Positions are in the board square's space, from its lower-left corner.

// A piece's home. Column 0 is on the left and row 0 at the top.
struct Cell {
  int column = -1;
  int row = -1;

  bool operator==(const Cell&) const = default;

  bool liesIn(int side) const { return column >= 0 && column < side && row >= 0 && row < side; }
  bool isEdge(int side) const { return column == 0 || row == 0 || column == side - 1 || row == side - 1; }
  int indexIn(int side) const { return column * side + row; }  // its place in allCells
};

// Column by column, each from the top.
std::vector<Cell> allCells(int side);

// On which side of its neighbour a moving piece lies.
enum _enumPuzzleDir : int { kBelowNeighbour = 1, kAboveNeighbour = 2, kRightOfNeighbour = 3, kLeftOfNeighbour = 4 };

struct Neighbour {
  Cell cell;
  _enumPuzzleDir direction;
};

// In the order they are tried: left, right, above, below. Those outside the grid are left out.
std::vector<Neighbour> neighboursOf(Cell cell, int side);

// One cell of the board.
struct _PuzzleBlock {
  Cell cell;
  engine::Rect rect;
  engine::Vec2 centre{-1, -1};  // where its piece sits once locked
  bool isEdge = false;
  bool filled = false;

  static _PuzzleBlock of(Cell cell, int side, float cellSide);
};

// Snap distances shrink with the cell, so a 400-piece board is as exacting as it looks.
struct SnapRule {
  int halfCell = -1;
  int radius = -1;          // how near home a piece must be to lock
  int crossTolerance = -1;  // how far out of line two neighbours may be and still join

  static SnapRule forCell(float cellSide);
  bool operator==(const SnapRule&) const = default;

  bool isNearHome(engine::Vec2 piece, engine::Vec2 home) const;
  bool reaches(engine::Vec2 piece, engine::Vec2 neighbour, _enumPuzzleDir direction) const;

  // From the neighbour to the piece, once they are joined.
  engine::Vec2 joinOffset(_enumPuzzleDir direction) const;
};

// Where the centre of each piece's picture lies in its cell, when the pictures are laid edge to edge with neighbours
// overlapping by their knobs. `sizes`, as drawn on the board, and the result are in the order of allCells.
std::vector<engine::Vec2> imageOffsets(const std::vector<engine::Size>& sizes, int side, float boardSide,
                                       float overlap);
