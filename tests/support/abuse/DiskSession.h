#pragma once

#include <string>

#include "database/Connection.h"
#include "support/FaultyDisk.h"

// The short session that tools/abuse --faults plays over and over, with the disk going wrong at another write each
// time. See DiskFaults.h.
namespace abuse {

// What the file holds of the player's possessions. Without a player's rows, only `player` is set.
struct Books {
  enum Rating { kNeverAsked, kAsked, kAccepted };

  int player, coins, hints;
  int bought, prices;                   // collections
  int gifts, giftCoins, giftHints;      // claimed
  int paid, stars;                      // games finished, and the stars of all pictures
  int inProgress, percent, lockedMask;  // of the 4 x 4 board: a bit for each locked cell, in the order of allCells
  int sound, music;
  int dailyDays, dailyMonths, dailyYears;  // of the daily puzzles, opened
  int dailyTogether;                       // whether those three agree, as one opening leaves them
  int lockedInJune;                        // the days of June 2024 still locked
  int rating;                              // a Rating
  int consent;                             // the notice of the terms accepted

  bool operator==(const Books&) const = default;
};

Books readBooks(database::Connection& connection);

// What the screen showed last; -1 for what it has not shown.
struct Seen {
  int coins = -1, hints = -1, locks = -1, locked = -1, music = -1;
  int lockedInJune = -1;  // lock marks on the days of June 2024
  int ratingDue = -1;     // whether the game would still ask for a rating, as it remembers
  int hintCell = -1;      // where the hint's piece went, by its place in allCells
};

// What the child that plays the session tells its parent, in memory they share.
struct Report {
  static constexpr int kMostActions = 40;

  int begun = 0, ended = 0;  // actions
  char actions[kMostActions][40] = {};
  Books stored[kMostActions + 1] = {};       // after each
  long operationsAt[kMostActions + 1] = {};  // writes and syncs by the end of each
  // Of each action, by its number from 1: whether the not-saved notice was on the screen at some frame of it, and
  // whether the log said that a write which harms nothing could not be stored.
  bool told[kMostActions + 1] = {};
  bool harmless[kMostActions + 1] = {};
  int videos[kMostActions + 1] = {};  // watched to the end for a reward, by the end of each
  Seen seen;
  Seen seenIn;  // for each of seen, the action at whose end the screen showed it last
  long operations = 0;
  bool failed = false;
  bool finished = false;
  char trouble[400] = {};  // why the session could not go on
};

// In a child, with the disk already under the game. Every action is played by touch, and the session goes on past one
// that did not happen.
void playSession(const std::string& dataFolder, const support::FaultyDisk& disk, Report& report);

}  // namespace abuse
