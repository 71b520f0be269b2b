#pragma once

#include "support/Player.h"

// Declares a screenshot: `arrange` takes a newly installed game to what is to be shown. Each runs in a process of its
// own, once for every resolution set.
//
//   const Shot kExit("exit-question", [](Player& player) { player.pressBack(); player.wait(1); });
struct Shot {
  Shot(std::string name, std::function<void(support::Player&)> arrange, support::Player::Options options = {});

  std::string name;
  std::function<void(support::Player&)> arrange;
  support::Player::Options options;
};
