/*
 * Carries a game from its announcement to its reward. An announced game is loaded into the model,
 * then into the view, and only then shown. When the game is completed, it is settled in the
 * database first, and the result is announced to the completion screen before that screen is
 * opened. The flag bSettled links the two ends: loading a game clears it, and settling sets it.
 */
#include "gameplay/GameController.h"

#include <optional>
#include <utility>

#include "core/services/GlobalSettingManager.h"
#include "core/views/Navigation.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "gameplay/GameView.h"

void GameController::OnSublevelChanged(EventSublevelChanged* event) {
  if (!event) return;
  ptrModel->LoadGameData(event->nChildlevelId, event->nSublevelId, event->nPieceCount, event->nPlayMode,
                         event->nPuzzleId, event->bExistingGame, event->bAlreadyCompleted, event->bDailyPuzzle);
  // This opens the new game for payment. Without it, settleGame() would take the game for one
  // already settled and answer an empty reward.
  bSettled = false;
  // The old game must be cleaned away before the new one is loaded, and if either step fails the
  // screen is not switched.
  if (ptrView->CleanGameView() && ptrView->LoadGameView()) ViewManager::GetInstance()->switchView(kViewGame);
}

void GameController::OnGamelevelComplete(EventGamelevelCompleted*) {
  const _GameData& game = ptrModel->getGameData();
  const std::optional<CompletionReward> settled = settleGame();
  // Nothing was paid, so there is nothing to celebrate; the game waits, whole, to be continued.
  if (!settled) return returnToCollection(game.isDailyPuzzle, ptrModel->GetPlayingSublevel());
  const CompletionReward reward = *settled;
  int levelId = 0;
  std::string levelName;
  LocalDBManager::getInstance()->getLevelIdAndName(game.sublevelId, levelId, levelName, game.isDailyPuzzle);

  fireEvent(EventChildlevelCompleted(levelId, game.sublevelId, levelName, reward.stars, reward.coins,
                                     game.isDailyPuzzle, game.alreadyPlayed));
  ViewManager::GetInstance()->switchView(kViewGameCompleted);
}

std::optional<CompletionReward> GameController::settleGame() {
  // The flag is set before anything is stored, so a repeated call pays nothing even if the first
  // one failed. It starts as true, so before a game has been announced there is nothing to settle
  // either.
  if (std::exchange(bSettled, true)) return CompletionReward{};
  const _GameData& game = ptrModel->getGameData();
  CompletionReward reward;
  LocalDBManager* database = LocalDBManager::getInstance();
  // The completion mark, the coins and the stars go in as one unit. A step that fails makes the
  // lambda return false, and the reward computed so far is then not handed out.
  const bool stored = database->storeTogether([&] {
    const bool rotation = game.playMode == kPlayModeRotation;
    if (!database->markPuzzleCompleted(game.childlevelId, game.puzzleId, game.pieceCount, !rotation, rotation,
                                       game.isDailyPuzzle))
      return false;
    // A replay still gets its completion mark, but the reward stays as it was constructed and no
    // coins or stars are written.
    if (game.alreadyPlayed) return true;
    reward.coins = ComputeCoinsStarsWon(reward.stars);
    return EconomyManager::getInstance()->IncrementCoins(reward.coins, false) &&
           (game.isDailyPuzzle ? database->setDailyPuzzleStarsWon(game.childlevelId, reward.stars)
                               : database->setChildlevelStarsWon(game.childlevelId, reward.stars));
  });
  if (stored) return reward;
  // The player has been told. Every piece is stored as locked, so continuing the game finishes it again, and settles
  // it then.
  return std::nullopt;
}

int GameController::ComputeCoinsStarsWon(int& stars) const {
  const CompletionReward reward = CompletionReward::of(ptrModel->GetPuzzlePiecesCount(), ptrModel->GetPuzzlePlayMode());
  stars = reward.stars;
  return reward.coins;
}
