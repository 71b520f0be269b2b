/*
 * Runs a game for the popup tests and reads back what it did: popups open on the player's views,
 * and balances, analytics and sounds are taken for comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "database/LocalDBManager.h"
#include "support/Database.h"
#include "support/Player.h"

using Lines = std::vector<std::string>;

inline void open(support::Player& player, _viewtypes popup) {
  player.views().showPopupView(popup);
  player.wait(0.3f);
}

inline _UserDetails balances() {
  _UserDetails details;
  LocalDBManager::getInstance()->getUserDetails(details);
  return details;
}

// A newly installed game, past its notice.
struct Popups : testing::Test {
  // Uses up what the start itself reported, so that a test sees only its own events.
  Popups() { takeAnalytics(); }

  void open(_viewtypes popup) { ::open(player, popup); }

  // Since the last call, without the names of screens.
  Lines takeAnalytics() {
    const Lines all = player.device().analytics();
    Lines fresh(all.begin() + analyticsTaken, all.end());
    // Counts the unfiltered list, since the next call skips by position in it.
    analyticsTaken = all.size();
    std::erase_if(fresh, [](const std::string& line) { return line.starts_with("LogScreenName"); });
    return fresh;
  }

  long timesHeard(const std::string& effect) {
    return std::ranges::count(player.takeSounds(), "effect sounds/sfx/" + effect + ".mp3");
  }

  support::Player player;
  std::size_t analyticsTaken = 0;
};
