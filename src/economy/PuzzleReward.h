#pragma once

#include "database/Enums.h"

// What a picture pays the first time it is completed at a grid size in a play mode.
struct PuzzleReward {
  int stars = 0;
  int coins = 0;

  static PuzzleReward of(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode);  // nothing for an unknown one

  bool operator==(const PuzzleReward&) const = default;
};
