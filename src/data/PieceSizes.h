#pragma once

#include <array>

#include "core/services/Resolution.h"

struct PieceSize {
  float x, y;
};

// One entry for each piece of each grid, in ascending order of the grid and then of the piece's two indices.
using PieceSizes = std::array<PieceSize, 985>;

extern const PerResolution<PieceSizes> kPieceSizes;
