#pragma once

#include "core/services/PuzzlePiece.h"
#include "generation/PieceOutline.h"

// The part of the picture that a piece is cut from: its cell, grown to hold the knobs.
struct PieceCrop {
  int x, y, width, height;
  _MyRect cell;  // relative to the crop
};

// The measures of one cut: a picture of a given size into side x side pieces.
class CutGeometry {
 public:
  CutGeometry(int pictureWidth, int pictureHeight, int side);

  // Rows are counted from the top. Only the crop's position depends on the place; all else follows from the shape.
  PieceCrop crop(int column, int row, const _PuzzlePiece& piece) const;
  PieceOutline::Points outline(const PieceCrop& crop, const _PuzzlePiece& piece) const;

 private:
  // A crop along one axis, before it is rounded to pixels.
  struct Span {
    float start, length, cellOffset = 0;
  };

  void AdjustPieceDimensions(const _PuzzlePiece& piece, Span& across, Span& down) const;

  float fCellWidth;
  float fCellHeight;
  float tabWidth_;
  float tabHeight_;
  float socketShare_;  // of a tab's margin: beside a socket, the curve dips a little out of the cell
};

struct BevelParameters {
  int pad;    // empty pixels put around a piece, so that its flat sides are found as edges too
  int bevel;  // how far the shading reaches into the piece
};

BevelParameters GetBevelParameters(int side);

// A small allowance in pixels, by grid and resolution set. The cut does not depend on it.
int GetImageOffset(int side);
