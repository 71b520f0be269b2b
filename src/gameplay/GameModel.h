#pragma once

#include <string>

#include "database/GameRecords.h"

// The game being played, as it was when it was loaded. It is kept until the next one is.
class GameModel {
 public:
  // True whatever the database gives: a board that can't be read starts with every piece in the tray.
  bool LoadGameData(int childlevelId, int sublevelId, _enumPuzzlePieceCount pieceCount, _enumPuzzlePlayMode playMode,
                    int puzzleId, bool existingGame, bool alreadyCompleted, bool daily);

  const _GameData& getGameData() const { return game; }
  int GetPlayingSublevel() const { return game.sublevelId; }
  int GetPlayingChildlevel() const { return game.childlevelId; }
  bool GetChildlevelAlreadyPlayed() const { return game.alreadyPlayed; }
  bool IsExistingGame() const { return game.existingGame; }
  _enumPuzzlePieceCount GetPuzzlePiecesCount() const { return game.pieceCount; }
  _enumPuzzlePlayMode GetPuzzlePlayMode() const { return game.playMode; }
  int GetPuzzleSaveId() const { return game.puzzleId; }

  // A daily puzzle is loaded like any other picture, so these have nothing to say.
  bool LoadDailyPuzzle() { return false; }
  bool GetDailyPuzzleAlreadyPlayed() const { return false; }
  std::string GetDailyPuzzleID() const { return {}; }
  std::string getCurrentSublevelBGImage(int&) const { return "BG2.jpg"; }

 private:
  _GameData game{.puzzleId = 0, .sublevelId = -1};
};
