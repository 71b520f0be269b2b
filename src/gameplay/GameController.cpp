#include "gameplay/GameController.h"

#include <utility>

#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "gameplay/GameView.h"

void GameController::OnSublevelChanged(EventSublevelChanged* event) {
  if (!event) return;
  ptrModel->LoadGameData(event->nChildlevelId, event->nSublevelId, event->nPieceCount, event->nPlayMode,
                         event->nPuzzleId, event->bExistingGame, event->bAlreadyCompleted, event->bDailyPuzzle);
  bSettled = false;
  if (ptrView->CleanGameView() && ptrView->LoadGameView()) ViewManager::GetInstance()->switchView(kViewGame);
}

void GameController::OnGamelevelComplete(EventGamelevelCompleted*) {
  const _GameData& game = ptrModel->getGameData();
  const CompletionReward reward = settleGame();
  int levelId = 0;
  std::string levelName;
  LocalDBManager::getInstance()->getLevelIdAndName(game.sublevelId, levelId, levelName, game.isDailyPuzzle);

  fireEvent(EventChildlevelCompleted(levelId, game.sublevelId, levelName, reward.stars, reward.coins,
                                     game.isDailyPuzzle, game.alreadyPlayed));
  ViewManager::GetInstance()->switchView(kViewGameCompleted);
}

CompletionReward GameController::settleGame() {
  if (std::exchange(bSettled, true)) return {};
  const _GameData& game = ptrModel->getGameData();
  LocalDBManager* database = LocalDBManager::getInstance();
  const bool rotation = game.playMode == kPlayModeRotation;
  database->markPuzzleCompleted(game.childlevelId, game.puzzleId, game.pieceCount, !rotation, rotation,
                                game.isDailyPuzzle);
  if (game.alreadyPlayed) return {};

  CompletionReward reward;
  reward.coins = ComputeCoinsStarsWon(reward.stars);
  EconomyManager::getInstance()->IncrementCoins(reward.coins, false);
  if (game.isDailyPuzzle) {
    database->setDailyPuzzleStarsWon(game.childlevelId, reward.stars);
  } else {
    database->setChildlevelStarsWon(game.childlevelId, reward.stars);
  }
  return reward;
}

int GameController::ComputeCoinsStarsWon(int& stars) const {
  const CompletionReward reward = CompletionReward::of(ptrModel->GetPuzzlePiecesCount(), ptrModel->GetPuzzlePlayMode());
  stars = reward.stars;
  return reward.coins;
}
