#include "generation/PuzzlePieceMappings.h"

#include "data/PieceSizes.h"
#include "database/Enums.h"

void PuzzlePieceMappings::fill(ResolutionSet set) {
  auto size = kPieceSizes.at(set).begin();
  for (const int side : kGridSizes) {
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j, ++size) sizes_[side][i][j] = {size->x, size->y};
    }
  }
}
