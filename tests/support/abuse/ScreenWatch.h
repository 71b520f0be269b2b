#pragma once

#include "support/Player.h"
#include "support/abuse/Step.h"

namespace abuse {

// The rules of the scene: one screen is on show, and what ends by itself does end.
class ScreenWatch {
 public:
  ScreenWatch(const support::Player& player, Tally& tally) : player_(player), tally_(tally) {}

  void check(Step step);

  // On the categories, with no popup: nothing is left over from where the player has been.
  void checkNothingPilesUp();

  // What takes the touches: the topmost popup, or else the screen.
  engine::Node& front() const;
  std::string describe() const;  // "options + wait"

  // The names that the tally counts them by, for the views that a player can get to.
  static std::vector<std::string> reachableViews();

 private:
  const support::Player& player_;
  Tally& tally_;
  std::map<int, int> framesOpen_;  // of the views on show, by type
  int fewestNodes_ = 0;
};

}  // namespace abuse
