#pragma once

#include "core/services/Singleton.h"

// The calendar of the daily puzzles. Days, months and years are numbered from 1 in January 2021, and those numbers are
// their ids in the catalogue.
class DailyPuzzleManager : Singleton<DailyPuzzleManager> {
 public:
  static DailyPuzzleManager* getInstance() { return instance(); }

  // Unlocks everything up to today, then fires EventCalendarChecked. Nothing is ever locked again. An unlock that
  // cannot be stored is told, the calendar shows the days as the file holds them, and the next check tries again.
  void Initialize();

 private:
  friend Singleton;
  DailyPuzzleManager() = default;
};
