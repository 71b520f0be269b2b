/*
 * Builds a fresh record from the chosen picture and mode, then passes it to the local database.
 */
#include "gameplay/GameModel.h"

#include "database/LocalDBManager.h"

bool GameModel::LoadGameData(int childlevelId, int sublevelId, _enumPuzzlePieceCount pieceCount,
                             _enumPuzzlePlayMode playMode, int puzzleId, bool existingGame, bool alreadyCompleted,
                             bool daily) {
  game = {.puzzleId = puzzleId,
          .childlevelId = childlevelId,
          .sublevelId = sublevelId,
          .pieceCount = pieceCount,
          .playMode = playMode,
          .alreadyPlayed = alreadyCompleted,
          .existingGame = existingGame,
          .isDailyPuzzle = daily};
  // The ids and flags are set first, because the record is all that this call is given.
  LocalDBManager::getInstance()->getGameData(game);
  return true;
}
