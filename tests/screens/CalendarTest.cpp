/*
 * Moves the clock and checks what the player finds on coming back: unlocked days, months and
 * years, counted in the database or tried by tapping, and the daily gift.
 */
#include <gtest/gtest.h>

#include "support/Database.h"
#include "support/LibraryScreens.h"

using namespace support;

namespace {

std::string unlocked() {
  return sql(
      "SELECT (SELECT sum(Unlocked) FROM DPChildlevel), (SELECT sum(Unlocked) FROM DPSublevel), "
      "(SELECT sum(Unlocked) FROM DPLevel)");
}

TEST(Calendar, UnlocksDaysMonthsAndYearsUpToTodayAndNeverLocksAgain) {
  Player player({.time = localTime(2020, 11, 5)});
  EXPECT_EQ(unlocked(), "1|0|0");

  // Days count from 1 January 2021: 1 March 2024 gives 3 x 365 + 31 + 29 + 1 = 1156 days, 36 + 3
  // months and 4 years. The last visit goes back in time and must lock nothing.
  const std::pair<std::time_t, const char*> visits[] = {
      {localTime(2021, 1, 31, 23, 59), "31|1|1"}, {localTime(2021, 2, 1, 0, 1), "32|2|1"},
      {localTime(2024, 3, 1), "1156|39|4"},       {localTime(2026, 12, 20), "2180|72|6"},
      {localTime(2022, 1, 1), "2180|72|6"},
  };
  for (const auto& [time, counts] : visits) {
    player.comeBackAt(time);
    EXPECT_EQ(unlocked(), counts);
  }
}

TEST(Calendar, LocksLiftOnTheScreenThatWasLeftOpenOvernight) {
  Player player({.time = localTime(2024, 12, 31)});
  // With no gifts left, no popup covers the calendar on a return.
  sql("DELETE FROM DailyBenefitsData");
  player.tapImage("DPDown.png");

  const struct {
    const char* tile;
    std::time_t due;
    _viewtypes opens;
  } nights[] = {{"2025", localTime(2025, 1, 1), kViewDPSublevel},
                {"February", localTime(2025, 2, 1), kViewDPChildlevel},
                {"2 February", localTime(2025, 2, 2), kViewGameOptions}};
  for (const auto& [tile, due, opens] : nights) {
    tapTile(player, tile);
    // The tap before the due date must fail, so that the second one owes its success to the new
    // day.
    ASSERT_NE(player.screen(), opens) << tile;
    player.comeBackAt(due);
    tapTile(player, tile);
    ASSERT_EQ(player.screen(), opens) << tile;
  }
}

TEST(Calendar, AGiftIsOfferedOnlyOnALaterDayThatHasOneUnclaimed) {
  Player player({.time = localTime(2024, 6, 15)});
  // Ids count the days since the first start: 0 is that day itself, 1 is empty and 2 is claimed,
  // which leaves day 18.
  sql("INSERT INTO DailyBenefitsData (Id, Type, Quantity, Completed) VALUES (0, 2, 5, 0)");
  sql("UPDATE DailyBenefitsData SET Quantity = 0 WHERE Id = 1");
  sql("UPDATE DailyBenefitsData SET Completed = 1 WHERE Id = 2");

  for (const int day : {15, 16, 17, 18}) {
    player.comeBackAt(localTime(2024, 6, day, 20));
    EXPECT_EQ(player.isOpen(kViewDailyRewardPopup), day == 18) << day;
  }
}

}  // namespace
