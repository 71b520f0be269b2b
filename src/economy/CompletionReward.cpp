/*
 * Looks up the reward for a grid size and adjusts it for the play mode.
 */
#include "economy/CompletionReward.h"

#include <algorithm>

namespace {

// Coins and stars, in the order of kGridSizes.
constexpr std::array<CompletionReward, kGridSizes.size()> kRewardsByGrid{
    {{5, 1}, {10, 1}, {15, 1}, {20, 2}, {30, 2}, {40, 2}, {50, 3}}};

}  // namespace

CompletionReward CompletionReward::of(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode) {
  const auto grid = std::ranges::find(kGridSizes, size);
  if (grid == kGridSizes.end() || (mode != kPlayModeNormal && mode != kPlayModeRotation)) return {};
  CompletionReward reward = kRewardsByGrid[grid - kGridSizes.begin()];
  // The third grid's 15 coins become 30, while its star count stays 1.
  if (mode == kPlayModeRotation) reward.coins *= 2;
  return reward;
}
