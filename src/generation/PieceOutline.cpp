/*
 * Traces a piece's boundary as one run of points. The four sides follow each other round the cell,
 * each starting at the corner where the last one ended, and drawSide chooses a straight line or a
 * knob by the side's code. PuzzleGenerator supplies the knob curves; this class decides their
 * direction and which cell measure sets their height. The y axis setting matters only for knobs
 * that point up or down.
 */
#include "generation/PieceOutline.h"

#include "generation/PuzzleGenerator.h"

// Fractions are dropped, as the generator takes whole numbers: a width of 85.7 becomes 85, and its
// knobs get a height of 85 / 4 = 21.
PieceOutline::PieceOutline(float cellWidth, float cellHeight, YAxis axis)
    : cellWidth_(static_cast<int>(cellWidth)), cellHeight_(static_cast<int>(cellHeight)), axis_(axis) {}

// Corners appear twice, as the end of one side and the start of the next, so four flat sides give
// 8 points. The last point falls on the first, which closes the outline.
PieceOutline::Points PieceOutline::around(const _MyRect& cell, const _PuzzlePiece& piece) const {
  Points points;
  DrawPuzzleLeft(cell, piece, points);
  DrawPuzzleBottom(cell, piece, points);
  DrawPuzzleRight(cell, piece, points);
  DrawPuzzleTop(cell, piece, points);
  return points;
}

void PieceOutline::DrawPuzzleLeft(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const {
  drawSide(piece.left, {cell.left, cell.top}, {cell.left, cell.bottom}, points);
}

void PieceOutline::DrawPuzzleBottom(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const {
  drawSide(piece.bottom, {cell.left, cell.bottom}, {cell.right, cell.bottom}, points);
}

void PieceOutline::DrawPuzzleRight(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const {
  drawSide(piece.right, {cell.right, cell.bottom}, {cell.right, cell.top}, points);
}

void PieceOutline::DrawPuzzleTop(const _MyRect& cell, const _PuzzlePiece& piece, Points& points) const {
  // Running from right to left does not turn the knob over, because the generator adds the height
  // to y whichever way x runs. From x = 90 to 0 a third is -30, which puts the shoulders at 57 and
  // 33.
  drawSide(piece.top, {cell.right, cell.top}, {cell.left, cell.top}, points);
}

void PieceOutline::drawSide(int code, Corner from, Corner to, Points& points) const {
  // A code says where the knob points, not which side it sits on: kKnobBottom on a top side dents
  // into the cell. The piece above has the same code on its bottom side, so both trace the same
  // edge. Any other code adds no points.
  switch (code) {
    case kSideFlat:
      return DrawPuzzleLine(from, to, points);
    case kKnobTop:
      return DrawPuzzleBulgeTop(from, to, points);
    case kKnobBottom:
      return DrawPuzzleBulgeBottom(from, to, points);
    case kKnobLeft:
      return DrawPuzzleBulgeLeft(from, to, points);
    case kKnobRight:
      return DrawPuzzleBulgeRight(from, to, points);
  }
}

void PieceOutline::DrawPuzzleLine(Corner from, Corner to, Points& points) const {
  for (const Corner end : {from, to}) points.push_back({static_cast<float>(end.x), static_cast<float>(end.y)});
}

void PieceOutline::DrawPuzzleBulgeLeft(Corner from, Corner to, Points& points) const {
  PuzzleGenerator::getInstance()->AddHorizontalLeftBSplinePoints(from.x, from.y, to.x, to.y, cellWidth_, points);
}

void PieceOutline::DrawPuzzleBulgeRight(Corner from, Corner to, Points& points) const {
  PuzzleGenerator::getInstance()->AddHorizontalRightBSplinePoints(from.x, from.y, to.x, to.y, cellWidth_, points);
}

void PieceOutline::DrawPuzzleBulgeTop(Corner from, Corner to, Points& points) const {
  // With an edge at y = 100 and a cell 80 high, a top knob is led through y = 80 on kDown and y =
  // 120 on kUp.
  drawVerticalBulge(axis_ == YAxis::kUp, from, to, points);
}

void PieceOutline::DrawPuzzleBulgeBottom(Corner from, Corner to, Points& points) const {
  drawVerticalBulge(axis_ == YAxis::kDown, from, to, points);
}

void PieceOutline::drawVerticalBulge(bool towardLargerY, Corner from, Corner to, Points& points) const {
  const PuzzleGenerator& generator = *PuzzleGenerator::getInstance();
  if (towardLargerY) {
    generator.AddHorizontalUpBSplinePoints(from.x, from.y, to.x, to.y, cellHeight_, points);
  } else {
    generator.AddHorizontalDownBSplinePoints(from.x, from.y, to.x, to.y, cellHeight_, points);
  }
}
