#pragma once

#include <optional>

#include "core/events/Events.h"
#include "database/GameRecords.h"
#include "economy/CompletionReward.h"
#include "gameplay/GameReplyHandler.h"

class GameModel;
class GameView;

// Starts the game that the options screen announces, and pays for it when it is finished.
class GameController final : public GameReplyHandler {
 public:
  GameController(GameView* view, GameModel* model) : ptrView(view), ptrModel(model) {}

  void OnSublevelChanged(EventSublevelChanged* event);
  void OnGamelevelComplete(EventGamelevelCompleted* event);

  // Records the loaded game as completed and pays for it, once: a second call does nothing and answers no reward.
  // Nothing, when it could not be stored; the player is told, and the game stays to be finished again.
  std::optional<CompletionReward> settleGame();
  int ComputeCoinsStarsWon(int& stars) const;

  void OnEconomyChanged(EventEconomyChanged*) {}
  void OnDailyPuzzleGame(EventGameModeDailyPuzzle*) {}
  void OnLoginSuccess(EventLoginSuccess*) {}

  // The game reports no progress to the server.
  void SendSublevelStarted(int, int, int) {}
  void SendSublevelCompleted(int) {}
  void SendDailyPuzzleStarted(_GameData&) {}
  void SendDailyPuzzleCompleted(_GameData&) {}

 private:
  GameView* ptrView;
  GameModel* ptrModel;
  bool bSettled = true;

  Subscription gameAnnounced_{this, &GameController::OnSublevelChanged};
  Subscription celebrationEnded_{this, &GameController::OnGamelevelComplete};
  Subscription economyChanged_{this, &GameController::OnEconomyChanged};
  Subscription dailyModeChosen_{this, &GameController::OnDailyPuzzleGame};
};
