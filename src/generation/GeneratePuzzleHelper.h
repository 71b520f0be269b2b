#pragma once

#include <string>

#include "core/services/Singleton.h"

// The player's place in the table of edge patterns. Each new game takes the current pattern and moves on to the next,
// so no two games in a row are cut alike. The place is kept in the arrows field of the player's record.
class GeneratePuzzleHelper : Singleton<GeneratePuzzleHelper> {
 public:
  static GeneratePuzzleHelper* getInstance() { return instance(); }

  // Reads the stored index. The database must be ready.
  void Initialize();

  // 32 characters '0' and '1', or an empty text for an index outside the table.
  std::string GetPuzzleCombination(int index) const;
  std::string GetCurrentPuzzleComb() const { return GetPuzzleCombination(nCurrentIndex); }
  int GetCurrentPuzzleId() const { return nCurrentIndex; }

  // Moves on, from the last pattern to the first, and tells whether the new index could be stored.
  bool IncrementPuzzleCombination();

 private:
  friend Singleton;
  GeneratePuzzleHelper() = default;

  int nCurrentIndex = 0;
};
