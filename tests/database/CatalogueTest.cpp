/*
 * Checks how the database manager reads and writes the catalogue of levels, sublevels and
 * pictures, its daily twin, the counters of tools used and the player's position. Writes go
 * through the manager and are mostly checked with plain SQL, so a wrong getter cannot hide a wrong
 * setter. Expected ids rest on the fixture's rows: for instance, pictures 11 to 15 belong to
 * sublevel 3 and 16 to 20 to sublevel 4, the first one of level 2. The last test stands apart and
 * needs no database.
 */
#include <functional>

#include "Fixture.h"

namespace {

using engine::kBlack;
using testing::ElementsAre;
using testing::Field;

class Catalogue : public StartedDatabase {
 protected:
  // The ids of the rows that meet a condition, leaving out the three rows whose every field is set.
  static std::string ids(const std::string& table, const std::string& condition) {
    // A bare column name works as a condition, since SQLite takes any number but zero as true.
    // When no row matches, the result is an empty text.
    return sql("SELECT group_concat(rowid) FROM " + table + " WHERE rowid < 50 AND " + condition);
  }

  std::tuple<int, int, int> position() {
    // Starts at -1, so a value that the call did not fill in cannot pass for a real position of
    // zero.
    int level = -1, sublevel = -1, picture = -1;
    EXPECT_TRUE(db.getCurrentLevelSublevel(level, sublevel, picture));
    return {level, sublevel, picture};
  }
};

TEST_F(Catalogue, EveryFieldComesFromItsColumn) {
  std::vector<_LevelData> levels;
  std::vector<_SublevelData> sublevels;
  std::vector<_ChildlevelData> pictures;
  _ChildTransitionData transition;
  // The ids follow the chain of parents: level 50 holds sublevel 60, which holds picture 70.
  ASSERT_TRUE(db.getLevelData(levels, false) && db.getSublevelData(50, sublevels, false) &&
              db.getChildlevelData(60, pictures, false) && db.getChildLevelTransitionData(false, 60, transition));

  // Within a row almost every field has a value of its own, so two columns read in the wrong order
  // cannot go unnoticed.
  EXPECT_EQ(levels.back(), (_LevelData{50, 51, 52, 53, 54, 55, kBlack, "Sky", "sky-icon", "sky-image"}));
  EXPECT_THAT(sublevels, ElementsAre(_SublevelData{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, kBlack, "Clouds",
                                                   "clouds-icon", "clouds-url"}));
  EXPECT_THAT(pictures, ElementsAre(_ChildlevelData{70, 60, 71, 72, 73, 74, 75, 76, "Dawn", "word", "icon", "url",
                                                    "image", "remote", kBlack}));
  EXPECT_EQ(transition, (_ChildTransitionData{50, 68, 67, 66, "Sky", "Clouds", "clouds-url"}));
}

TEST_F(Catalogue, SingleValuesNeedTheirRow) {
  using M = LocalDBManager;
  const std::tuple<bool (M::*)(int, int&), int, int> reads[] = {
      {&M::getSublevelFromChildlevel, 70, 60},   {&M::getLevelFromSublevel, 60, 50},
      {&M::getSublevelsForLevel, 50, 56},        {&M::getChildlevelsForSublevel, 60, 66},
      {&M::getRewardCoinsForSublevel, 60, 67},   {&M::getSublevelStartedStatus, 60, 61},
      {&M::getSublevelCompletedStatus, 60, 62},  {&M::getChildlevelStartedStatus, 70, 71},
      {&M::getChildlevelCompletedStatus, 70, 72}};
  for (const auto& [read, id, expected] : reads) {
    int value = 0;
    EXPECT_TRUE(std::invoke(read, db, id, value));
    // A missing row must fail and also leave the value alone, which is why the comparison comes
    // after this call.
    EXPECT_FALSE(std::invoke(read, db, 999, value));
    EXPECT_EQ(value, expected);
  }

  std::string image;
  int used[8]{};
  EXPECT_TRUE(db.getGameSublevelBGImage(60, image) &&
              db.getSublevelGameData(70, used[0], used[1], used[2], used[3], used[4], used[5], used[6], used[7]));
  EXPECT_EQ(image, "clouds-back");
  EXPECT_THAT(used, ElementsAre(60, 73, 77, 78, 79, 80, 74, 75));
}

TEST_F(Catalogue, TheDailyTwinsAreReadInOrderAndAppended) {
  std::vector<_LevelData> years;
  std::vector<_SublevelData> months;
  // Starts with one blank entry to show that rows are appended and the list is not cleared first.
  // That entry is the empty thumbnail expected below.
  std::vector<_ChildlevelData> days(1);
  int yearId = 0;
  std::string year;
  EXPECT_TRUE(db.getLevelData(years, true) && db.getSublevelData(2, months, true) &&
              db.getChildlevelData(3, days, true) && db.getLevelIdAndName(5, yearId, year, true));
  // Unlike the single values above, these reads succeed for an unknown id. They append nothing and
  // leave the year found before in place.
  EXPECT_TRUE(db.getSublevelData(999, months, true) && db.getChildlevelData(999, days, true) &&
              db.getLevelIdAndName(999, yearId, year, true));

  const auto thumbnail = [](const char* path) { return Field(&_ChildlevelData::fetchURL, path); };
  EXPECT_EQ(years.at(0).name, "2021");
  EXPECT_THAT(months, ElementsAre(Field(&_SublevelData::name, "Month 3"), Field(&_SublevelData::name, "Month 4")));
  EXPECT_THAT(days, ElementsAre(thumbnail(""), thumbnail("day5"), thumbnail("day6")));
  EXPECT_EQ(std::tuple(yearId, year), std::tuple(3, "2023"));

  // A table of years without any row is a failure, although a parent without children is not.
  sql("DELETE FROM DPLevel");
  EXPECT_FALSE(db.getLevelData(years, true));
}

TEST_F(Catalogue, FlagsAreSetOnTheirOwnRow) {
  // Each setter gets a different id, so a flag that landed in another column or table would show
  // the wrong number.
  EXPECT_TRUE(db.setSublevelStartedStatus(1, 1) && db.setSublevelCompletedStatus(2, 1) && db.setCollectionBought(3) &&
              db.setChildlevelStartedStatus(4, 1) && db.setChildlevelCompletedStatus(5, 1));
  EXPECT_THAT((std::array{ids("Sublevel", "Started"), ids("Sublevel", "Completed"), ids("Sublevel", "Bought"),
                          ids("Childlevel", "Started"), ids("Childlevel", "Completed")}),
              ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(Catalogue, StarsOnlyRise) {
  // Setting 2 after 3 reports success and still leaves 3. A lower result is no error; it just
  // changes nothing.
  for (const int stars : {1, 3, 2}) EXPECT_TRUE(db.setChildlevelStarsWon(1, stars));
  for (const int stars : {2, 1}) EXPECT_TRUE(db.setDailyPuzzleStarsWon(2, stars));
  EXPECT_EQ(ids("Childlevel", "StarsWon = 3"), "1");
  EXPECT_EQ(ids("DPChildlevel", "StarsWon = 2"), "2");
}

TEST_F(Catalogue, TheCalendarUnlocksUpToTodayAndNeverLocksAgain) {
  // The arguments are day, month and year ids, and rows up to each of them are unlocked. The
  // second call, with an earlier date, must not lock anything again.
  EXPECT_TRUE(db.setDailyPuzzleEnabledDates(5, 3, 2) && db.setDailyPuzzleEnabledDates(1, 1, 1));
  EXPECT_EQ(ids("DPLevel", "Unlocked"), "1,2");
  EXPECT_EQ(ids("DPSublevel", "Unlocked"), "1,2,3");
  EXPECT_EQ(ids("DPChildlevel", "Unlocked"), "1,2,3,4,5");
}

TEST_F(Catalogue, DownloadsChangeOnlyTheirOwnPaths) {
  for (const bool daily : {false, true}) {
    // The two icon calls take the id of the parent and change all its children: level 2 has the
    // sublevels 4 to 6, and sublevel 2 the pictures 6 to 10. The image call takes the id of the
    // picture itself.
    EXPECT_TRUE(db.setSubleveIconLocalPath(2, daily) && db.setChildleveIconLocalPath(2, daily) &&
                db.setChildleveImageLocalPath(daily ? 3 : 4, "local.jpg", daily));
  }
  EXPECT_EQ(ids("Sublevel", "Icon = FetchURL"), "4,5,6");
  EXPECT_EQ(ids("DPSublevel", "Icon = FetchURL"), "3,4");
  EXPECT_EQ(ids("Childlevel", "Icon = FetchURL"), "6,7,8,9,10");
  EXPECT_EQ(ids("DPChildlevel", "Icon = FetchURL"), "3,4");
  EXPECT_EQ(ids("Childlevel", "Image = 'local.jpg'"), "4");
  EXPECT_EQ(ids("DPChildlevel", "Image = 'local.jpg'"), "3");
}

TEST_F(Catalogue, EachToolCountsInItsOwnColumn) {
  using M = LocalDBManager;
  const std::pair<bool (M::*)(int), bool (M::*)(const std::string&)> tools[] = {
      {&M::incrementSublevelHintUsed, &M::incrementDailyPuzzleHintUsed},
      {&M::incrementSublevelWheelUsed, &M::incrementDailyPuzzleWheelUsed},
      {&M::incrementSublevelBookViewUsed, &M::incrementDailyPuzzleBookViewUsed},
      {&M::incrementSublevelArrowUsed, &M::incrementDailyPuzzleArrowUsed},
      {&M::incrementSublevelBombUsed, &M::incrementDailyPuzzleBombUsed},
      {&M::incrementSublevelRocketUsed, &M::incrementDailyPuzzleRocketUsed}};
  int uses = 0;
  for (const auto& [onPicture, onDay] : tools) {
    // Each tool is used once more than the one before, from 1 for hints to 6 for rockets, so
    // swapped columns would show.
    ++uses;
    for (int use = 0; use < uses; ++use) EXPECT_TRUE(std::invoke(onPicture, db, 2) && std::invoke(onDay, db, "monday"));
    // Runs once for each of the six tools, which gives 6 * 10 = 60 coins and 6 hints for the word
    // row.
    EXPECT_TRUE(db.incrementSublevelCoinUsed(2, 10) && db.incrementDailyPuzzleCoinUsed("monday", 10) &&
                db.incrementHintUsedInSublevel(12));
  }

  const std::string counters =
      "SELECT HintsUsed, WheelSpinUsed, BookViewUsed, ArrowsUsed, BombsUsed, RocketsUsed, CoinsUsed";
  // The second row of each pair was never touched and must stay at zero, which shows that the
  // counting is limited to its own row.
  EXPECT_EQ(sql(counters + " FROM Childlevel WHERE Childlevelid IN (2, 3)"), "1|2|3|4|5|6|60; 0|0|0|0|0|0|0");
  EXPECT_EQ(sql(counters + " FROM DailyPuzzle"), "1|2|3|4|5|6|60; 0|0|0|0|0|0|0");
  EXPECT_EQ(sql("SELECT HintUsed FROM WordData"), "0; 6");
}

TEST_F(Catalogue, MovingOnCompletesTheIdBelow) {
  // Moving to 2, 5 and 9 completes level 1, sublevel 4 and picture 8, the ids just below.
  EXPECT_TRUE(db.setCurrentLevelSublevel(2, 5, 9));
  EXPECT_EQ(position(), std::tuple(2, 5, 9));
  EXPECT_EQ(ids("Level", "Started"), "2");

  EXPECT_TRUE(db.setCurrentLevel(3) && db.setCurrentSublevel(7, 12) && db.setCurrentChildlevel(20));
  EXPECT_EQ(position(), std::tuple(3, 7, 20));
  EXPECT_EQ(ids("Level", "Completed"), "1,2");
  // Just the id directly below is completed: the move from sublevel 5 to 7 completes 6 and leaves
  // 5 open.
  EXPECT_EQ(ids("Sublevel", "Completed"), "4,6");
  EXPECT_EQ(ids("Childlevel", "Completed"), "8,11,19");
}

TEST_F(Catalogue, TheServersProgressDecidesThePosition) {
  EXPECT_TRUE(db.setLevelSublevelDetails({{0, 15, 21, 22, 23, 24, 25, 26, 27, 28, 1}}));
  EXPECT_EQ(
      sql("SELECT HintsUsed, ArrowsUsed, BombsUsed, RocketsUsed, CoinsUsed, PointsWon, StarsWon, Started, Completed "
          "FROM Childlevel WHERE Childlevelid = 15"),
      "21|22|23|24|25|26|27|28|1");
  // Picture 15 is completed, so the position moves on to 16. That is the first picture of sublevel
  // 4, so the sublevel and the level change with it.
  EXPECT_EQ(position(), std::tuple(2, 4, 16));

  EXPECT_TRUE(db.setLevelSublevelDetails({{.childlevelId = 20, .completed = 1}, {.childlevelId = 15}}));
  // An unfinished picture is itself the position. The completed 20 does not matter here, and 15
  // lies in sublevel 3 of level 1.
  EXPECT_EQ(position(), std::tuple(1, 3, 15));

  // An empty list is refused, and the position afterwards reads as zeros.
  EXPECT_FALSE(db.setLevelSublevelDetails({}));
  EXPECT_EQ(position(), std::tuple(0, 0, 0));
}

TEST_F(Catalogue, AProgressUpdateThatFailsAnywhereStoresNothing) {
  const std::string completed = ids("Childlevel", "Completed");
  // Refuses picture 1 alone, so the update of picture 7, which comes first, has already gone
  // through and must be undone.
  refuseUpdates("Childlevel", "old.Childlevelid = 1");
  EXPECT_FALSE(db.setLevelSublevelDetails({{.childlevelId = 7, .starsWon = 2}, {.childlevelId = 1}}));
  EXPECT_EQ(ids("Childlevel", "StarsWon"), "");

  refuseUpdates("LevelInfo");
  // Every call has to fail for the next one to be tried. The completed flags belong to the same
  // action as the position, so they must stay as they were when the position is refused.
  EXPECT_FALSE(db.setCurrentLevelSublevel(2, 5, 9) || db.setCurrentLevel(2) || db.setCurrentSublevel(2, 11) ||
               db.setCurrentChildlevel(13));
  EXPECT_EQ(ids("Childlevel", "Completed"), completed);
}

TEST(ColorText, TheTwoFormsDifferInWhatIsMissing) {
  using engine::Color;
  constexpr Color kPreset{7, 7, 7};
  // Each case lists the text, the colour filled in by the first form and the colour returned by
  // the second. A number counts when a comma follows it, so "10,20,30" loses its 30. For missing
  // parts the first form uses 0 and the second its default of 255, 255, 0. The first skips empty
  // parts, while the second stops at a leading one. Values wrap into a byte: 300 - 256 = 44, and
  // -1 becomes 255.
  const std::tuple<std::string, Color, Color> cases[] = {{"10,20,30,", {10, 20, 30}, {10, 20, 30}},
                                                         {"10,20,30", {10, 20, 0}, {10, 20, 0}},
                                                         {"10,20", {10, 0, 0}, {10, 255, 0}},
                                                         {",10,,20,", {10, 20, 0}, {255, 255, 0}},
                                                         {"300, +2x,-1,4,5,", {44, 2, 255}, {44, 2, 255}},
                                                         {"", kPreset, {255, 255, 0}}};
  for (const auto& [text, filled, returned] : cases) {
    // Set anew for each case, so the empty text can be seen to leave the given colour untouched
    // while the call answers false.
    Color color = kPreset;
    EXPECT_EQ(LocalDBHelper::ParseColorFromString(text, color), !text.empty());
    EXPECT_EQ(color, filled) << text;
    EXPECT_EQ(LocalDBHelper::ParseColorFromString(text), returned) << text;
  }
}

}  // namespace
