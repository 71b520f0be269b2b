/*
 * Both shots end in showOptions; the completed one first records a finished puzzle for the picture
 * in the local database, so that the record exists before the options open.
 */
#include "Shot.h"
#include "database/LocalDBManager.h"

using support::Player;

namespace {

void showOptions(Player& player) {
  support::putOnDevice(player);
  support::openOptions(player);
}

void chooseACompletedGrid(Player& player) {
  LocalDBManager& database = *LocalDBManager::getInstance();
  const int picture = support::Picture().record().childlevelId;
  int puzzleId = kNoPuzzleId;
  database.markPuzzleStarted(picture, kGrid20x20, kPlayModeRotation, 0, puzzleId, false);
  database.markPuzzleCompleted(picture, puzzleId, kGrid20x20, false, true, false);
  showOptions(player);
  // The 20 matches the kGrid20x20 recorded above; another size would choose a grid this function
  // has not completed.
  support::choose(player, 20, true);
}

const Shot kOptions("options", showOptions);
const Shot kOptionsCompleted("options-completed", chooseACompletedGrid);

}  // namespace
