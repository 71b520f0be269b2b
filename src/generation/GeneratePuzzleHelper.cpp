/*
 * Keeps a place in a table of 32-bit patterns, which Initialize restores from the player's record
 * and each step saves back.
 */
#include "generation/GeneratePuzzleHelper.h"

#include <bitset>

#include "data/EdgePatterns.h"
#include "database/LocalDBManager.h"

void GeneratePuzzleHelper::Initialize() {
  if (_UserDetails player; LocalDBManager::getInstance()->getUserDetails(player)) nCurrentIndex = player.arrows;
}

std::string GeneratePuzzleHelper::GetPuzzleCombination(int index) const {
  if (index < 0 || index >= kEdgePatternCount) return {};
  // The highest bit comes first, so the value 1 gives thirty-one '0's and then a '1'.
  return std::bitset<32>(ptrPuzzleCombinations[index]).to_string();
}

bool GeneratePuzzleHelper::IncrementPuzzleCombination() {
  // The index moves before it is stored, so a failed write still leaves the new pattern in force
  // for this run.
  nCurrentIndex = nCurrentIndex < kEdgePatternCount - 1 ? nCurrentIndex + 1 : 0;
  LocalDBManager* database = LocalDBManager::getInstance();
  return database->storeHarmless("the next start deals a pattern that was dealt before",
                                 [&] { return database->setUserArrows(nCurrentIndex); });
}
