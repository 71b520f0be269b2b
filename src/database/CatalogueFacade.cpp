// What LocalDBManager forwards for the catalogue.

#include "database/LocalDBHelper.h"
#include "database/LocalDBManager.h"

// The methods here pass their arguments on to the helper that statements() gives and return its
// answer, so a new parameter has to be added in both classes. Categories are appended to `levels`,
// which is not emptied first; a caller that refreshes its list must clear it. False means that no
// row was found.
bool LocalDBManager::getLevelData(std::vector<_LevelData>& levels, bool daily) {
  return statements().GetLevelData(levels, daily);
}
// Appends too, but the answer comes from completedQuery() and not from foundRow(). Look at the
// list itself to learn whether it has entries.
bool LocalDBManager::getSublevelData(int levelId, std::vector<_SublevelData>& sublevels, bool daily) {
  return statements().GetSublevelData(levelId, sublevels, daily);
}
bool LocalDBManager::getChildlevelData(int sublevelId, std::vector<_ChildlevelData>& pictures, bool daily) {
  return statements().GetChildlevelData(sublevelId, pictures, daily);
}
bool LocalDBManager::getLevelIdAndName(int sublevelId, int& levelId, std::string& levelName, bool daily) {
  return statements().GetLevelIdAndName(sublevelId, levelId, levelName, daily);
}
// Here `daily` comes first. Int and bool convert silently, so (7, false) in the order of the other
// methods would compile and ask for daily collection 0.
bool LocalDBManager::getChildLevelTransitionData(bool daily, int sublevelId, _ChildTransitionData& transition) {
  return statements().GetChildLevelTransitionData(daily, sublevelId, transition);
}
// From here down to getSublevelGameData there is no `daily` flag: these reads use the plain
// tables, so the id of a daily puzzle does not belong here.
bool LocalDBManager::getGameSublevelBGImage(int sublevelId, std::string& image) {
  return statements().GetGameSublevelBGImage(sublevelId, image);
}
// Together with getLevelFromSublevel this climbs from a picture to its category. Check the first
// result before making the second call, since false means there was no row to take the id from.
bool LocalDBManager::getSublevelFromChildlevel(int childlevelId, int& sublevelId) {
  return statements().GetSublevelFromChildlevel(childlevelId, sublevelId);
}
bool LocalDBManager::getLevelFromSublevel(int sublevelId, int& levelId) {
  return statements().GetLevelFromSublevel(sublevelId, levelId);
}
// The number is stored in the category's own row, not counted from the collections, so adding a
// collection has to update it as well.
bool LocalDBManager::getSublevelsForLevel(int levelId, int& count) {
  return statements().GetSublevelsForLevel(levelId, count);
}
bool LocalDBManager::getChildlevelsForSublevel(int sublevelId, int& count) {
  return statements().GetChildlevelsForSublevel(sublevelId, count);
}
// Reads the Cost column, the one getSublevelData returns as `cost`, so a change there shows in
// both.
bool LocalDBManager::getRewardCoinsForSublevel(int sublevelId, int& coins) {
  return statements().GetRewardCoinsForSublevel(sublevelId, coins);
}
// The return value tells whether the row exists and the output holds its status: a row with 0
// gives true and sets `started` to 0. The next three reads work the same way.
bool LocalDBManager::getSublevelStartedStatus(int sublevelId, int& started) {
  return statements().GetSublevelStartedStatus(sublevelId, started);
}
bool LocalDBManager::getSublevelCompletedStatus(int sublevelId, int& completed) {
  return statements().GetSublevelCompletedStatus(sublevelId, completed);
}
bool LocalDBManager::getChildlevelStartedStatus(int childlevelId, int& started) {
  return statements().GetChildlevelStartedStatus(childlevelId, started);
}
bool LocalDBManager::getChildlevelCompletedStatus(int childlevelId, int& completed) {
  return statements().GetChildlevelCompletedStatus(childlevelId, completed);
}
// The int outputs are matched by position, and the compiler accepts any two of them swapped, so
// keep the order equal to the helper's.
bool LocalDBManager::getSublevelGameData(int childlevelId, int& sublevelId, int& hintsUsed, int& arrowsUsed,
                                         int& bombsUsed, int& rocketsUsed, int& coinsUsed, int& pointsWon,
                                         int& starsWon) {
  return statements().GetSublevelGameData(childlevelId, sublevelId, hintsUsed, arrowsUsed, bombsUsed, rocketsUsed,
                                          coinsUsed, pointsWon, starsWon);
}

bool LocalDBManager::setSublevelStartedStatus(int sublevelId, int started) {
  return statements().SetSublevelStartedStatus(sublevelId, started);
}
bool LocalDBManager::setSublevelCompletedStatus(int sublevelId, int completed) {
  return statements().SetSublevelCompletedStatus(sublevelId, completed);
}
bool LocalDBManager::setChildlevelStartedStatus(int childlevelId, int started) {
  return statements().SetChildlevelStartedStatus(childlevelId, started);
}
bool LocalDBManager::setChildlevelCompletedStatus(int childlevelId, int completed) {
  return statements().SetChildlevelCompletedStatus(childlevelId, completed);
}
bool LocalDBManager::setChildlevelStarsWon(int childlevelId, int stars) {
  return statements().SetChildlevelStarsWon(childlevelId, stars);
}
bool LocalDBManager::setDailyPuzzleStarsWon(int dayId, int stars) {
  return statements().SetDailyPuzzleStarsWon(dayId, stars);
}
bool LocalDBManager::setCollectionBought(int sublevelId) { return statements().SetCollectionBought(sublevelId); }
bool LocalDBManager::setDailyPuzzleEnabledDates(int dayId, int monthId, int yearId) {
  return statements().SetDailyPuzzleEnabledDates(dayId, monthId, yearId);
}
// Takes the id of the parent level and no path, unlike setChildleveImageLocalPath, whose caller
// supplies the path.
bool LocalDBManager::setSubleveIconLocalPath(int levelId, bool daily) {
  return statements().SetSubleveIconLocalPath(levelId, daily);
}
bool LocalDBManager::setChildleveIconLocalPath(int sublevelId, bool daily) {
  return statements().SetChildleveIconLocalPath(sublevelId, daily);
}
bool LocalDBManager::setChildleveImageLocalPath(int childlevelId, const std::string& path, bool daily) {
  return statements().SetChildleveImageLocalPath(childlevelId, path, daily);
}
bool LocalDBManager::getCurrentLevelSublevel(int& levelId, int& sublevelId, int& childlevelId) {
  return statements().GetCurrentLevelSublevel(levelId, sublevelId, childlevelId);
}
bool LocalDBManager::setCurrentLevelSublevel(int levelId, int sublevelId, int childlevelId) {
  return statements().SetCurrentLevelSublevel(levelId, sublevelId, childlevelId);
}
bool LocalDBManager::setCurrentLevel(int levelId) { return statements().SetCurrentLevel(levelId); }
bool LocalDBManager::setCurrentSublevel(int sublevelId, int childlevelId) {
  return statements().SetCurrentSublevel(sublevelId, childlevelId);
}
bool LocalDBManager::setCurrentChildlevel(int childlevelId) { return statements().SetCurrentChildlevel(childlevelId); }
// An entry holds the progress of one picture, so the same collection can occur in several entries.
bool LocalDBManager::setLevelSublevelDetails(const std::vector<_SublevelDBData>& progress) {
  return statements().SetLevelSublevelDetails(progress);
}
bool LocalDBManager::setChildlevelDetails() { return statements().SetChildlevelDetails(); }

// The key is a picture's id despite the name, here and in the six increments that follow.
bool LocalDBManager::incrementSublevelHintUsed(int childlevelId) {
  return statements().IncrementSublevelHintUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelWheelUsed(int childlevelId) {
  return statements().IncrementSublevelWheelUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelBookViewUsed(int childlevelId) {
  return statements().IncrementSublevelBookViewUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelArrowUsed(int childlevelId) {
  return statements().IncrementSublevelArrowUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelBombUsed(int childlevelId) {
  return statements().IncrementSublevelBombUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelRocketUsed(int childlevelId) {
  return statements().IncrementSublevelRocketUsed(childlevelId);
}
bool LocalDBManager::incrementSublevelCoinUsed(int childlevelId, int coins) {
  return statements().IncrementSublevelCoinsUsed(childlevelId, coins);
}
// The daily counters take the puzzle's id as text, where those above take an int.
bool LocalDBManager::incrementDailyPuzzleHintUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleHintUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleWheelUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleWheelUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleBookViewUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleBookViewUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleArrowUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleArrowUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleBombUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleBombUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleRocketUsed(const std::string& puzzleId) {
  return statements().IncrementDailyPuzzleRocketUsed(puzzleId);
}
bool LocalDBManager::incrementDailyPuzzleCoinUsed(const std::string& puzzleId, int coins) {
  return statements().IncrementDailyPuzzleCoinUsed(puzzleId, coins);
}
// Takes a collection's id, while incrementSublevelHintUsed takes a picture's. Both are ints, so a
// mix-up compiles.
bool LocalDBManager::incrementHintUsedInSublevel(int sublevelId) {
  return statements().IncrementHintUsedInSublevel(sublevelId);
}
