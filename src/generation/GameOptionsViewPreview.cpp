/*
 * Draws the cut over the picture in the frame as a preview of the chosen grid. A map of piece
 * shapes is generated for the side, and each cell's edges are then traced from it into one shape
 * node. `RenderPuzzleCombinations` clears that node first, while `DrawPuzzleGrid` adds its lines
 * to what is there.
 */
#include "engine/scene/Shape.h"
#include "engine/scene/Sprite.h"
#include "generation/GameOptionsView.h"
#include "generation/PieceOutline.h"

void GameOptionsView::GeneratePuzzlePieces(int side) {
  GeneratePuzzleCombinations(mapPreviewPieces, side);
  RenderPuzzleCombinations(mapPreviewPieces, side);
}

void GameOptionsView::GeneratePuzzleCombinations(PieceMap& map, int side) const {
  PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, side, kCurrentPattern);
}

void GameOptionsView::RenderPuzzleCombinations(const PieceMap& map, int side) {
  const float cellWidth = ptrPictureFrame->width() / side;
  const float cellHeight = ptrPictureFrame->height() / side;
  const PieceOutline outline(cellWidth, cellHeight, PieceOutline::YAxis::kUp);
  ptrPreviewDrawNode->clear();
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) {
      // Row 0 lies at the bottom here. Both neighbours round the same product, so their edges
      // meet: cells 83.3 wide share the line at 83.
      const _MyRect cell{.left = static_cast<int>(column * cellWidth),
                         .top = static_cast<int>((row + 1) * cellHeight),
                         .right = static_cast<int>((column + 1) * cellWidth),
                         .bottom = static_cast<int>(row * cellHeight)};
      const auto draw = [&](auto traceSide) {
        PieceOutline::Points points;
        (outline.*traceSide)(cell, map.at(column).at(row), points);
        ptrPreviewDrawNode->addPolyline(points, engine::kBlack);
      };
      // An edge between two pieces is drawn once.
      draw(&PieceOutline::DrawPuzzleLeft);
      // Left and bottom are drawn for each cell, right and top only at the border. A side of 4
      // makes 32 + 8 = 40 lines.
      draw(&PieceOutline::DrawPuzzleBottom);
      if (column == side - 1) draw(&PieceOutline::DrawPuzzleRight);
      if (row == side - 1) draw(&PieceOutline::DrawPuzzleTop);
    }
  }
}

void GameOptionsView::DrawPuzzleGrid(int side) {
  const engine::Size frame = ptrPictureFrame->size();
  // A side of 4 needs five lines each way, at 0, 0.25, 0.5, 0.75 and 1.
  for (int line = 0; line <= side; ++line) {
    const float share = static_cast<float>(line) / side;
    ptrPreviewDrawNode->addLine(frame.at(share, 0), frame.at(share, 1), engine::kBlack);
    ptrPreviewDrawNode->addLine(frame.at(0, share), frame.at(1, share), engine::kBlack);
  }
}
