#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

// A gift box whose lid can swing open. It starts hidden.
class RewardBox : public engine::Sprite {
 public:
  static engine::Ref<RewardBox> create(const std::string& colour);  // "Blue", "Red" or "Yellow"

  engine::Sprite* lid() const { return lid_; }
  void open(std::function<void()> then);
  void putAway();  // hidden, still and shut

 private:
  engine::Sprite* lid_ = nullptr;
};

// How every reward is handed over: the lid opens, the rewards rise out of the box and grow, their amounts are shown
// for a second, and up to three copies of each fly off to the balance. It moves its owner's nodes and credits nothing.
class RewardAnimation {
 public:
  static constexpr int kTagCopy = 6;
  static constexpr int kTagShine = 8;  // a reward's child of this tag turns while the amount is shown
  static constexpr float kFlightSeconds = 0.5f;

  struct Reward {
    engine::Sprite* sprite;  // hidden, and where it rests in the box
    int amount;              // at least 1
    engine::Vec2 peak;       // where it rises to
    engine::Vec2 showPoint;  // where it then grows
  };

  struct Script {
    RewardBox* box = nullptr;
    engine::Action entrance = engine::act::delay(0);  // what the box does before its lid opens
    std::vector<Reward> rewards;                      // at least one
    engine::Action flight;                            // a copy's way, in kFlightSeconds
    int copiesZ = 0;

    // Each is called once, however many rewards there are.
    std::function<void()> onShown = [] {};
    std::function<void()> onFlying = [] {};
    std::function<void()> onLanded = [] {};
    std::function<void()> onEnded = [] {};
  };

  // The flight that swings through `bend` and comes up to the balance from below.
  static engine::Action curveToBalance(engine::Vec2 bend, engine::Vec2 balance);

  void play(Script script);
  void stop();  // puts every node back and calls nothing
  bool isPlaying() const { return playing_; }

 private:
  void onStartBoxTopMovement();
  void onStartRewardAnimation();
  void OnPlayShowReward();
  void onMoveRewardInForegroundAnimation();
  void ResetRewardAnimBoxes();
  void onMoveRewardToBasket();
  void launchCopy(const Reward& reward, int index, bool last);
  void onPlayRewardDrop();
  void onCleanupAndCloseAnimationReward();

  // The rewards keep step, so the last one's actions time the whole.
  void afterRewardsMove(std::vector<engine::Action> steps);

  Script script_;
  engine::Vec2 boxHome_;
  float boxScale_ = 1;
  std::vector<engine::Vec2> restPoints_;
  bool playing_ = false;
};
