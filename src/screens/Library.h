#pragma once

#include "core/views/ViewTypes.h"
#include "database/Enums.h"

// One of the two picture libraries, with the screens of its three tiers. In the daily one a category is a year, a
// collection a month and a picture a day.
struct Library {
  _typeOfGameMode mode;
  _viewtypes categories;
  _viewtypes collections;
  _viewtypes pictures;

  constexpr bool isDaily() const { return mode == kGameModeDaily; }
};

inline constexpr Library kRegularLibrary{kGameModeRegular, kViewLevel, kViewSublevel, kViewChildlevel};
inline constexpr Library kDailyLibrary{kGameModeDaily, kViewDPLevel, kViewDPSublevel, kViewDPChildlevel};
