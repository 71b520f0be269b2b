/*
 * Loads the piece sizes of the current resolution set into a lookup by grid side and two indices.
 */
#include "generation/PuzzlePieceMappings.h"

#include <functional>

#include "data/PieceSizes.h"
#include "database/Enums.h"

void PuzzlePieceMappings::Init() {
  using Self = PuzzlePieceMappings;
  constexpr PerResolution<void (Self::*)()> kInitialisers{
      .mid = &Self::InitMsd, .sd = &Self::InitSd, .hd = &Self::InitHd, .ssd = &Self::InitSsd};
  std::invoke(kInitialisers.current(), this);
}

void PuzzlePieceMappings::fill(ResolutionSet set) {
  // This iterator is not reset between grids, so the table must list them in the order of
  // kGridSizes, with side * side entries each: 16 for a side of 4.
  auto size = kPieceSizes.at(set).begin();
  for (const int side : kGridSizes) {
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j, ++size) sizes_[side][i][j] = {size->x, size->y};
    }
  }
}
