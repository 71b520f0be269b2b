#pragma once

#include "support/Jvm.h"

namespace support {

// The game's data on a device, without its screens: the Java side, the player's database, and the clock stopped at
// noon, local time, on the day of the install, 28 February 2023.
class Installation {
 public:
  enum Start { kFirstStart, kLaterStart };  // on a later start the database file is already there

  explicit Installation(Start start = kFirstStart, const Jvm::Options& options = {});

  void goToDay(int daysAfterInstall) const;  // at noon

  // Steps one frame of this length, after the Java side has made the callbacks it owes.
  void wait(float seconds = 0) const;

  Jvm jvm;
};

}  // namespace support
