/*
 * Builds the device that the database tests start from: a fixed clock, separate folders for the
 * app's assets and the player's data, a log, and a packaged catalogue filled from the rows below.
 * The constructor finishes all this before a test body or a derived SetUp runs, so Initialize
 * finds a catalogue to copy and an empty data folder. The two helpers serve the tests afterwards,
 * one by counting logged errors and one by making chosen updates fail.
 */
#include "Fixture.h"

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace {

// Where a row is read field by field, no two of its values are alike, so that a swapped column shows.
constexpr char kRows[] = R"sql(
INSERT INTO DBDataInfo VALUES ('1-1-2021', '7');
INSERT INTO Settings (Id, Param1, Param2) VALUES (1, '1000000000', '0'), (2, 'other', 'row');
INSERT INTO LastInviteAction VALUES (0);
INSERT INTO SurfaceDialogData VALUES (2, 1, 3), (3, 9, 9);
INSERT INTO Badges (Id, Name, Image, UnlockDays)
  VALUES (1, 'Reed', 'reed.png', 5), (2, 'Fern', 'fern.png', 10), (3, 'Pine', 'pine.png', 15), (4, 'Oak', NULL, 20);
INSERT INTO LevelInfo VALUES (1, 1, 1);
INSERT INTO WordData (Sublevelid) VALUES (0), (12);
INSERT INTO DailyPuzzle (PuzzleId) VALUES ('monday'), ('tuesday');
INSERT INTO DailyBenefitsData (Id, Type, Quantity) VALUES (1, 2, 50), (2, 1, 3);
INSERT INTO DailyPuzzleBenefitsData (Id, Type, Quantity, Day, Month, Year) VALUES (1, 2, 70, 2, 1, 2021);

CREATE TEMP TABLE Numbers AS
  WITH RECURSIVE Up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Up WHERE n < 30) SELECT n FROM Up;
CREATE TEMP VIEW Sizes AS SELECT n AS side FROM Numbers WHERE n IN (4, 6, 8, 10, 12, 15, 20);

INSERT INTO Level (Levelid, Name) VALUES (1, 'Hills'), (2, 'Water');
INSERT INTO Sublevel (Sublevelid, Levelid, Name, FetchURL)
  SELECT n, (n + 2) / 3, 'Set ' || n, 'set' || n FROM Numbers WHERE n <= 6;
INSERT INTO Childlevel (Childlevelid, Sublevelid, FetchURL) SELECT n, (n + 4) / 5, 'thumb' || n FROM Numbers;
INSERT INTO PuzzleData (PuzzleId, Childlevelid, SublevelId, PuzzleType)
  SELECT Childlevelid * 100 + side, Childlevelid, Sublevelid, side FROM Childlevel, Sizes;

INSERT INTO Level (Levelid, Points, Languageid, Completed, Started, Unlocked, CSublevelCount, Name, Icon, Image, Color)
  VALUES (50, 51, 52, 53, 54, 55, 56, 'Sky', 'sky-icon', 'sky-image', '1,2,3,');
INSERT INTO Sublevel (Sublevelid, Levelid, Started, Completed, HintsUsed, PointsWon, StarsWon, CChildCount, Cost, Bought,
                      Unlocked, Name, Icon, FetchURL, BkgImage, Color)
  VALUES (60, 50, 61, 62, 63, 64, 65, 66, 67, 68, 69, 'Clouds', 'clouds-icon', 'clouds-url', 'clouds-back', '1,2,3,');
INSERT INTO Childlevel (Childlevelid, Sublevelid, Started, Completed, HintsUsed, PointsWon, StarsWon, Unlocked,
                        ArrowsUsed, BombsUsed, RocketsUsed, CoinsUsed, Name, Word, Icon, FetchURL, Image, ImageURL, LineColor)
  VALUES (70, 60, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 'Dawn', 'word', 'icon', 'url', 'image', 'remote', '1,2,3,');

INSERT INTO DPLevel (Levelid, Name) SELECT n, 2020 + n FROM Numbers WHERE n <= 3;
INSERT INTO DPSublevel (Sublevelid, Levelid, Name, FetchURL)
  SELECT n, (n + 1) / 2, 'Month ' || n, 'month' || n FROM Numbers WHERE n <= 6;
INSERT INTO DPChildlevel (Childlevelid, Sublevelid, FetchURL) SELECT n, (n + 1) / 2, 'day' || n FROM Numbers WHERE n <= 12;
INSERT INTO DPPuzzleData (PuzzleId, Childlevelid, SublevelId, PuzzleType)
  SELECT Childlevelid * 100 + side, Childlevelid, Sublevelid, side FROM DPChildlevel, Sizes;
)sql";

}  // namespace

NewDevice::NewDevice() {
  // Dates are derived from the clock in local time, so the zone is pinned to keep the expected day
  // and hour the same on any machine. tzset makes the change take effect.
  setenv("TZ", "UTC", 1);
  tzset();
  engine::clock::setTime(kNow);
  engine::files::setAssetFolder(assets.path());
  engine::files::setWritableFolder(writable.path());
  // The log lies among the assets, because several tests require the data folder to be empty or to
  // hold exactly the database's files.
  engine::openLog(assets.path() + "log");
  // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
  // constructor.
  EXPECT_TRUE(support::packDatabase(packagedPath(), kRows));
}

int NewDevice::loggedErrors() const {
  const std::string log = engine::files::read("log").value();
  int errors = 0;
  // Counts occurrences of the marker, not lines. Searching on from at + 1 steps past the match
  // just found, without which the loop would not end.
  for (auto at = log.find("error: "); at != log.npos; at = log.find("error: ", at + 1)) ++errors;
  return errors;
}

// The trigger fires for each row about to change, so an update that matches no row is not refused.
// ABORT undoes the statement and makes it fail. Both arguments are pasted in as SQL text, and a
// condition may refer to OLD and NEW. The name is built from the table's, so a table can be given
// only one such trigger.
void NewDevice::refuseUpdates(const std::string& table, const std::string& condition) {
  sql("CREATE TRIGGER Refuse" + table + " BEFORE UPDATE ON " + table + " WHEN " + condition +
      " BEGIN SELECT raise(ABORT, 'refused'); END");
}
