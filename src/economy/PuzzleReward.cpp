/*
 * Finds what a picture pays from the place of its grid size in kGridSizes; rotation doubles the
 * coins but not the stars.
 */
#include "economy/PuzzleReward.h"

#include <algorithm>

namespace {

// In the order of kGridSizes: the fourth size pays 2 stars and 20 coins, or 40 coins with
// rotation.
constexpr std::array<PuzzleReward, kGridSizes.size()> kNormalModeRewards{
    {{1, 5}, {1, 10}, {1, 15}, {2, 20}, {2, 30}, {2, 40}, {3, 50}}};
constexpr int kRotationCoinFactor = 2;

}  // namespace

PuzzleReward PuzzleReward::of(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode) {
  const auto grid = std::ranges::find(kGridSizes, size);
  if (grid == kGridSizes.end() || (mode != kPlayModeNormal && mode != kPlayModeRotation)) return {};
  PuzzleReward reward = kNormalModeRewards[grid - kGridSizes.begin()];
  if (mode == kPlayModeRotation) reward.coins *= kRotationCoinFactor;
  return reward;
}
