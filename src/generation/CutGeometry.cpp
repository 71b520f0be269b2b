/*
 * Works out which rectangle of the picture a piece is cut from, and the shading and offset
 * measures that go with a grid. The constructor takes the grid's row from the table and turns its
 * factors into margins in pixels. `crop` widens a cell by those margins, and `outline` then traces
 * the piece around the cell's place within that crop, so the two must be given the same piece.
 */
#include "generation/CutGeometry.h"

#include <algorithm>
#include <array>

#include "core/services/Resolution.h"

namespace {

struct GridRow {
  int side;
  float tabFactor;  // a tab's margin in cells, times the side
  float socketShare;
  BevelParameters bevel;
  int largeOffset;
  int smallOffset;
};

constexpr std::array<GridRow, 7> kGrids{{
    {4, 1.2f, 0.1f, {5, 20}, 20, 10},
    {6, 1.85f, 0.1f, {3, 15}, 14, 7},
    {8, 2.45f, 0.1f, {2, 12}, 10, 5},
    {10, 3.05f, 0.1f, {2, 10}, 8, 4},
    {12, 3.75f, 0.1f, {2, 8}, 6, 3},
    {15, 4.55f, 0.17f, {2, 6}, 5, 3},
    {20, 6.4f, 0.1f, {2, 4}, 4, 2},
}};
// Serves sides that the table lacks, such as 5.
constexpr GridRow kAnyOtherGrid{0, 1.2f, 0.1f, {10, 20}, 2, 2};

const GridRow& rowFor(int side) {
  const auto row = std::ranges::find(kGrids, side, &GridRow::side);
  return row != kGrids.end() ? *row : kAnyOtherGrid;
}

int whole(float value) { return static_cast<int>(value); }

}  // namespace

// A picture 1200 wide with a side of 4 has cells of 300 and a tab margin of 300 / 4 * 1.2 = 90, of
// which a socket takes a tenth, 9. The side must not be zero.
CutGeometry::CutGeometry(int pictureWidth, int pictureHeight, int side)
    : fCellWidth(static_cast<float>(pictureWidth) / side),
      fCellHeight(static_cast<float>(pictureHeight) / side),
      tabWidth_(fCellWidth / side * rowFor(side).tabFactor),
      tabHeight_(fCellHeight / side * rowFor(side).tabFactor),
      socketShare_(rowFor(side).socketShare) {}

PieceCrop CutGeometry::crop(int column, int row, const _PuzzlePiece& piece) const {
  Span across{column * fCellWidth, fCellWidth};
  Span down{row * fCellHeight, fCellHeight};
  AdjustPieceDimensions(piece, across, down);
  return {.x = whole(across.start),
          .y = whole(down.start),
          .width = whole(across.length),
          .height = whole(down.length),
          .cell = {whole(across.cellOffset), whole(down.cellOffset), whole(across.cellOffset + fCellWidth),
                   whole(down.cellOffset + fCellHeight)}};
}

PieceOutline::Points CutGeometry::outline(const PieceCrop& crop, const _PuzzlePiece& piece) const {
  return PieceOutline(fCellWidth, fCellHeight, PieceOutline::YAxis::kDown).around(crop.cell, piece);
}

void CutGeometry::AdjustPieceDimensions(const _PuzzlePiece& piece, Span& across, Span& down) const {
  // Any code that is neither flat nor this side's tab counts as a socket.
  const auto margin = [this](int code, PieceSideCode tab, float tabMargin) {
    return code == kSideFlat ? 0 : code == tab ? tabMargin : socketShare_ * tabMargin;
  };
  const auto grow = [](Span& span, float before, float after) {
    // A cell from 300 with a length of 300, a tab before it and a socket after it, starts at 210,
    // is 399 long and has its cell at 90.
    span = {span.start - before, span.length + before + after, before};
  };
  grow(across, margin(piece.left, kKnobLeft, tabWidth_), margin(piece.right, kKnobRight, tabWidth_));
  grow(down, margin(piece.top, kKnobTop, tabHeight_), margin(piece.bottom, kKnobBottom, tabHeight_));
}

BevelParameters GetBevelParameters(int side) { return rowFor(side).bevel; }

int GetImageOffset(int side) {
  const GridRow& row = rowFor(side);
  return PerResolution<int>{
      .mid = row.largeOffset, .sd = row.smallOffset, .hd = row.largeOffset, .ssd = row.smallOffset}
      .current();
}
