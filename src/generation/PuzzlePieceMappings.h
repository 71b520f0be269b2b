#pragma once

#include <map>

#include "core/services/Resolution.h"
#include "core/services/Singleton.h"
#include "engine/Geometry.h"

// The size of every piece of every grid on the current resolution set. The first loading step fills it.
class PuzzlePieceMappings : Singleton<PuzzlePieceMappings> {
 public:
  static PuzzlePieceMappings* getIntance() { return instance(); }

  void Init();
  void InitMsd() { fill(ResolutionSet::kMid); }
  void InitHd() { fill(ResolutionSet::kHD); }
  void InitSd() { fill(ResolutionSet::kSD); }
  void InitSsd() { fill(ResolutionSet::kSSD); }

  // A piece that is not in the table is added as (0, 0).
  engine::Vec2 GetPuzzleMapping(int side, int i, int j) { return sizes_[side][i][j]; }

 private:
  friend Singleton;
  PuzzlePieceMappings() = default;

  void fill(ResolutionSet set);

  std::map<int, std::map<int, std::map<int, engine::Vec2>>> sizes_;
};
