#pragma once

#include <string>

// The player's balances and badge progress.
struct _UserDetails {
  int coins = 0;
  int hints = 0;
  int arrows = 0;  // holds the index of the next edge pattern
  int bombs = 0;
  int rockets = 0;
  int wheels = 0;
  int bookViews = 0;
  int points = 0;
  int adsEnabled = 0;
  int currentBadge = 0;
  int currentBadgeDays = 0;

  bool operator==(const _UserDetails&) const = default;
};

struct _BadgeData {
  int id = 0;
  int unlockDays = 0;
  int currentDays = 0;
  int started = 0;
  int unlocked = 0;
  std::string name;
  std::string image;

  bool operator==(const _BadgeData&) const = default;
};
