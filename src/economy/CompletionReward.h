#pragma once

#include "database/Enums.h"

// What finishing a picture earns: promised by the options screen and paid by the game.
struct CompletionReward {
  int coins = 0;
  int stars = 0;

  // Rotation doubles the coins. A size that is no grid, or an unknown mode, earns nothing.
  static CompletionReward of(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode);
};
