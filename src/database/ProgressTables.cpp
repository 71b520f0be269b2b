/*
 * Records how far the player has come, in SQL over three nested tiers, Level, Sublevel and
 * Childlevel, with the current position in LevelInfo. Small builders make the Statements, and the
 * LocalDBHelper methods run them singly or in groups. Moving the position also marks the row just
 * below it as completed, so position and flags should be changed through the SetCurrent methods
 * together. Daily puzzles have twin tables for the tiers, while their usage counters sit in
 * DailyPuzzle under a text id.
 */
#include <limits>

#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"

using namespace database;

namespace {

// Each tier's key is its table's name followed by "id".
Statement setById(const std::string& table, const std::string& column, std::int64_t id, int value) {
  // For "Sublevel" and "Started" this gives UPDATE Sublevel SET Started = ? WHERE Sublevelid = ?.
  // Both names go into the text unbound, so they must be literals from this code.
  return {"UPDATE " + table + " SET " + column + " = ? WHERE " + table + "id = ?", {value, id}};
}

// Ids are consecutive, so reaching one means that the one below it is done.
Statement completeBelow(const std::string& table, int id) {
  // Marks a single row, not all the lower ones: id 5 completes row 4 and leaves row 3 as it was.
  // The id is widened before the subtraction, so even the lowest int cannot overflow.
  return setById(table, "Completed", std::int64_t{id} - 1, 1);
}

// The last condition keeps the best result: replaying a picture for 2 stars leaves a stored 3,
// while 3 replaces a stored 2. The stars are therefore bound twice, first and last.
Statement raiseStars(int childlevelId, int stars, bool daily) {
  return {"UPDATE " + twinTable("Childlevel", daily) + " SET StarsWon = ? WHERE Childlevelid = ? AND StarsWon < ?",
          {stars, childlevelId, stars}};
}

// This runs at every start, so it leaves alone the thousands of rows that are unlocked already.
Statement unlockDailyUpTo(const std::string& table, int id) {
  // The key has no DP prefix although the table has: "Level" updates DPLevel by Levelid. IS NOT
  // also matches a NULL flag, which a plain <> would pass over.
  return {"UPDATE DP" + table + " SET Unlocked = 1 WHERE " + table + "id <= ? AND Unlocked IS NOT 1", {id}};
}

// Overwrites the row with the given numbers, unlike countOnPicture, which adds, and raiseStars,
// which never lowers. The counters for wheel spins and book views are not part of it and stay.
Statement storeProgress(const _SublevelDBData& picture) {
  return {
      "UPDATE Childlevel SET HintsUsed = ?, ArrowsUsed = ?, BombsUsed = ?, RocketsUsed = ?, CoinsUsed = ?, "
      "PointsWon = ?, StarsWon = ?, Started = ?, Completed = ? WHERE Childlevelid = ?",
      {picture.hintsUsed, picture.arrowsUsed, picture.bombsUsed, picture.rocketsUsed, picture.coinsUsed,
       picture.pointsWon, picture.starsWon, picture.started, picture.completed, picture.childlevelId}};
}

// A completed picture 41 gives 42, an unfinished 41 stays 41. The largest int also stays, since
// adding one to it would overflow.
int positionAfter(const _SublevelDBData& picture) {
  const bool hasNext = picture.completed && picture.childlevelId < std::numeric_limits<int>::max();
  return picture.childlevelId + (hasNext ? 1 : 0);
}

// The addition is done inside the UPDATE, so no earlier read is needed and no stale count can be
// written back. A NULL counter would stay NULL, because NULL plus a number is NULL in SQL.
Statement countOnPicture(const std::string& counter, int childlevelId, int amount = 1) {
  return {"UPDATE Childlevel SET " + counter + " = " + counter + " + ? WHERE Childlevelid = ?", {amount, childlevelId}};
}

Statement countOnDailyPuzzle(const std::string& counter, const std::string& puzzleId, int amount = 1) {
  return {"UPDATE DailyPuzzle SET " + counter + " = " + counter + " + ? WHERE PuzzleId = ?", {amount, puzzleId}};
}

}  // namespace

bool LocalDBHelper::SetSublevelStartedStatus(int sublevelId, int started) {
  return UpdateDBData({setById("Sublevel", "Started", sublevelId, started)});
}

bool LocalDBHelper::SetSublevelCompletedStatus(int sublevelId, int completed) {
  return UpdateDBData({setById("Sublevel", "Completed", sublevelId, completed)});
}

bool LocalDBHelper::SetChildlevelStartedStatus(int childlevelId, int started) {
  return UpdateDBData({setById("Childlevel", "Started", childlevelId, started)});
}

bool LocalDBHelper::SetChildlevelCompletedStatus(int childlevelId, int completed) {
  return UpdateDBData({setById("Childlevel", "Completed", childlevelId, completed)});
}

bool LocalDBHelper::SetChildlevelStarsWon(int childlevelId, int stars) {
  return UpdateDBData({raiseStars(childlevelId, stars, /*daily=*/false)});
}

// The day's id is matched against Childlevelid in the daily twin table, not against the PuzzleId
// that the daily counters use.
bool LocalDBHelper::SetDailyPuzzleStarsWon(int dayId, int stars) {
  return UpdateDBData({raiseStars(dayId, stars, /*daily=*/true)});
}

bool LocalDBHelper::SetCollectionBought(int sublevelId) {
  return UpdateDBData({setById("Sublevel", "Bought", sublevelId, 1)});
}

// Years are stored as levels, months as sublevels and days as childlevels, so the ids arrive in
// the opposite order to the tiers. Every row up to each id is unlocked, which needs ids that grow
// with the date; a smaller id later locks nothing again.
bool LocalDBHelper::SetDailyPuzzleEnabledDates(int dayId, int monthId, int yearId) {
  return UpdateDBData(
      {unlockDailyUpTo("Level", yearId), unlockDailyUpTo("Sublevel", monthId), unlockDailyUpTo("Childlevel", dayId)});
}

// Filters by the parent's id, so one call sets the icons of all sublevels in that level.
bool LocalDBHelper::SetSubleveIconLocalPath(int levelId, bool daily) {
  return write("UPDATE " + twinTable("Sublevel", daily) + " SET Icon = FetchURL WHERE Levelid = ?", {levelId});
}

bool LocalDBHelper::SetChildleveIconLocalPath(int sublevelId, bool daily) {
  return write("UPDATE " + twinTable("Childlevel", daily) + " SET Icon = FetchURL WHERE Sublevelid = ?", {sublevelId});
}

// Unlike the two icon setters, this takes the picture's own id and the path to store.
bool LocalDBHelper::SetChildleveImageLocalPath(int childlevelId, const std::string& path, bool daily) {
  return write("UPDATE " + twinTable("Childlevel", daily) + " SET Image = ? WHERE Childlevelid = ?",
               {path, childlevelId});
}

bool LocalDBHelper::GetCurrentLevelSublevel(int& levelId, int& sublevelId, int& childlevelId) {
  return readInto({"SELECT Level, Sublevel, Childlevel FROM LevelInfo"}, levelId, sublevelId, childlevelId).foundRow();
}

// With (2, 7, 31) LevelInfo holds 2, 7 and 31, level 1 is completed and level 2 started, and
// sublevel 6 and childlevel 30 are completed. The started flags of sublevel 7 and childlevel 31
// are not touched.
bool LocalDBHelper::SetCurrentLevelSublevel(int levelId, int sublevelId, int childlevelId) {
  return writeEach({
      {"UPDATE LevelInfo SET Level = ?, Sublevel = ?, Childlevel = ?", {levelId, sublevelId, childlevelId}},
      completeBelow("Level", levelId),
      setById("Level", "Started", levelId, 1),
      completeBelow("Sublevel", sublevelId),
      completeBelow("Childlevel", childlevelId),
  });
}

// Leaves the level's Started flag and the two lower tiers alone, unlike SetCurrentLevelSublevel.
bool LocalDBHelper::SetCurrentLevel(int levelId) {
  return writeEach({{"UPDATE LevelInfo SET Level = ?", {levelId}}, completeBelow("Level", levelId)});
}

bool LocalDBHelper::SetCurrentSublevel(int sublevelId, int childlevelId) {
  return writeEach({
      {"UPDATE LevelInfo SET Sublevel = ?, Childlevel = ?", {sublevelId, childlevelId}},
      completeBelow("Sublevel", sublevelId),
      completeBelow("Childlevel", childlevelId),
  });
}

bool LocalDBHelper::SetCurrentChildlevel(int childlevelId) {
  return writeEach(
      {{"UPDATE LevelInfo SET Childlevel = ?", {childlevelId}}, completeBelow("Childlevel", childlevelId)});
}

// Restores a list of pictures and then sets the position from its last entry, so the furthest
// picture has to come last. An empty list gives false, even if the action itself succeeds.
bool LocalDBHelper::SetLevelSublevelDetails(const std::vector<_SublevelDBData>& progress) {
  return RunAction([&] {
           for (const _SublevelDBData& picture : progress) UpdateDBData({storeProgress(picture)});
           const int childlevelId = progress.empty() ? 0 : positionAfter(progress.back());
           // Zero is what goes on to the next step if a lookup leaves its result alone.
           int sublevelId = 0;
           int levelId = 0;
           // The sublevel has to be found first, because the level is looked up from it.
           GetSublevelFromChildlevel(childlevelId, sublevelId);
           GetLevelFromSublevel(sublevelId, levelId);
           return SetCurrentLevelSublevel(levelId, sublevelId, childlevelId);
         }) &&
         !progress.empty();
}

// Despite the name, this counter and those after it belong to one picture, and the id is a
// Childlevelid.
bool LocalDBHelper::IncrementSublevelHintUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("HintsUsed", childlevelId)});
}

bool LocalDBHelper::IncrementSublevelWheelUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("WheelSpinUsed", childlevelId)});
}

bool LocalDBHelper::IncrementSublevelBookViewUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("BookViewUsed", childlevelId)});
}

bool LocalDBHelper::IncrementSublevelArrowUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("ArrowsUsed", childlevelId)});
}

bool LocalDBHelper::IncrementSublevelBombUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("BombsUsed", childlevelId)});
}

bool LocalDBHelper::IncrementSublevelRocketUsed(int childlevelId) {
  return UpdateDBData({countOnPicture("RocketsUsed", childlevelId)});
}

// Adds the amount spent, where the other picture counters go up by one.
bool LocalDBHelper::IncrementSublevelCoinsUsed(int childlevelId, int coins) {
  return UpdateDBData({countOnPicture("CoinsUsed", childlevelId, coins)});
}

bool LocalDBHelper::IncrementDailyPuzzleHintUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("HintsUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleWheelUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("WheelSpinUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleBookViewUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("BookViewUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleArrowUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("ArrowsUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleBombUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("BombsUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleRocketUsed(const std::string& puzzleId) {
  return UpdateDBData({countOnDailyPuzzle("RocketsUsed", puzzleId)});
}

bool LocalDBHelper::IncrementDailyPuzzleCoinUsed(const std::string& puzzleId, int coins) {
  return UpdateDBData({countOnDailyPuzzle("CoinsUsed", puzzleId, coins)});
}

// Matches by sublevel, so the count goes up on every WordData row of that sublevel.
bool LocalDBHelper::IncrementHintUsedInSublevel(int sublevelId) {
  return write("UPDATE WordData SET HintUsed = HintUsed + 1 WHERE Sublevelid = ?", {sublevelId});
}
