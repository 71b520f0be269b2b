/*
 * Holds the completion screen in three parts: a model that keeps the last result, a controller
 * that receives the completion event, and a view that owns both and plays the result. Data runs
 * one way, from the event through the controller into the model, from where the view reads it.
 */
#pragma once

#include <string>

#include "core/events/Events.h"
#include "core/views/BaseView.h"
#include "core/views/RewardAnimation.h"
#include "engine/scene/Label.h"

// The controller refers to the view before the view is defined, and the view contains the
// controller by value, so one of them has to be declared ahead.
class GameLevelSubCompletedView;
class HeaderBar;

// The result of the puzzle that was finished last.
class GameLevelSubCompletedModel {
 public:
  void SetModelData(int levelId, int sublevelId, int starsWon, int coinsWon, const std::string& categoryName,
                    bool daily, bool alreadyPlayed) {
    // The record takes the name before the stars and coins, unlike the parameters above. The
    // numbers are all int, so the compiler would not notice two of them being swapped.
    result_ = {levelId, sublevelId, categoryName, starsWon, coinsWon, daily, alreadyPlayed};
  }

  int GetLevelId() const { return result_.nLevelId; }
  int GetSublevelId() const { return result_.nSublevelId; }
  int GetStarsWon() const { return result_.nStarsWon; }
  int GetCoinsWon() const { return result_.nCoinsWon; }
  std::string GetCatName() const { return result_.strLevelName; }
  bool IsDPMode() const { return result_.bDailyPuzzle; }
  bool IsAlreadyPlayed() const { return result_.bAlreadyCompleted; }

 private:
  // Until the first event arrives, the getters answer zeros, an empty name and false.
  EventChildlevelCompleted result_{0, 0, "", 0, 0, false, false};
};

// Keeps only references, so the view and the model must outlive it. The subscription is a member
// and lasts as long as the controller does.
class GameLevelSubCompletedController {
 public:
  GameLevelSubCompletedController(GameLevelSubCompletedView& view, GameLevelSubCompletedModel& model)
      : view_(view), model_(model) {}

  void OnChildlevelCompleted(EventChildlevelCompleted* event);

  void MoveToNextGameLevel() {}
  void MoveToNextAlreadyCompleteGameLevel() {}

 private:
  GameLevelSubCompletedView& view_;
  GameLevelSubCompletedModel& model_;
  Subscription completed_{this, &GameLevelSubCompletedController::OnChildlevelCompleted};
};

// The screen after a finished puzzle. A box opens, the coins won fly into the balance (they are paid by then), and the
// screen moves on by itself to the collection's pictures. None of its buttons does anything.
class GameLevelSubCompletedView : public BaseView {
 public:
  static engine::Ref<GameLevelSubCompletedView> create() { return createNode<GameLevelSubCompletedView>(); }

  bool init() override;
  void LoadDataInUI() override;

  bool CleanGameLevelSubCompletedView() { return true; }
  bool LoadGameLevelSubCompletedView();
  void MovetoNextGame(float = 0);

  void menuCallbackLeftNav(engine::Node* /*sender*/) {}
  void menuCallbackRightNav(engine::Node* /*sender*/) {}

 private:
  void addHeader();
  void addReward();

  void handOverCoins();
  void onMoveCoinDownAndShowReward();
  void onAlreadyDoneLevel();
  void onAlreadyDoneCleanup();

  // The order matters: the controller is built after the model it refers to and destroyed before
  // it, so its subscription ends while the model still exists.
  GameLevelSubCompletedModel model_;
  GameLevelSubCompletedController controller_{*this, model_};
  RewardAnimation animation_;
  // Copied from the model on loading; both the opening balance and the choice between coins and
  // caption depend on it.
  int nCoinsWon = 0;
  engine::Vec2 balancePosition;

  // These point into the scene that init() builds and own nothing. They are null until then, so
  // LoadDataInUI() requires a successful init().
  HeaderBar* ptrHeader = nullptr;
  RewardBox* ptrBox = nullptr;
  engine::Sprite* ptrShine = nullptr;
  engine::Sprite* ptrRewardCoin = nullptr;
  engine::Label* ptrRewardLabel = nullptr;
  engine::Label* ptrAlreadyDone = nullptr;
};
