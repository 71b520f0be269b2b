#pragma once

#include <vector>

#include "core/services/PuzzlePiece.h"
#include "engine/Geometry.h"

// The edges of a piece's cell, which its knobs reach out of and into.
struct _MyRect {
  int left, top, right, bottom;
};

// Traces the sides of pieces. The cutter traces on an image, where y grows downward; the options screen's preview
// traces on the screen, where it grows upward. Every operation appends to `points`.
class PieceOutline {
 public:
  using Points = std::vector<engine::Vec2>;
  enum class YAxis { kDown, kUp };

  PieceOutline(float cellWidth, float cellHeight, YAxis axis);

  // All four sides, counter-clockwise from the top left corner.
  Points around(const _MyRect& cell, const _PuzzlePiece& piece) const;

  void DrawPuzzleLeft(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const;
  void DrawPuzzleBottom(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const;
  void DrawPuzzleRight(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const;
  void DrawPuzzleTop(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const;

 private:
  struct Corner {
    int x, y;
  };

  void drawSide(int code, Corner from, Corner to, Points& points) const;
  void DrawPuzzleLine(Corner from, Corner to, Points& points) const;
  void DrawPuzzleBulgeLeft(Corner from, Corner to, Points& points) const;
  void DrawPuzzleBulgeRight(Corner from, Corner to, Points& points) const;
  void DrawPuzzleBulgeTop(Corner from, Corner to, Points& points) const;
  void DrawPuzzleBulgeBottom(Corner from, Corner to, Points& points) const;
  void drawVerticalBulge(bool towardLargerY, Corner from, Corner to, Points& points) const;

  int cellWidth_;
  int cellHeight_;
  YAxis axis_;
};
