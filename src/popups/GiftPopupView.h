#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/views/RewardAnimation.h"
#include "core/views/TitledPopupView.h"
#include "database/RewardRecords.h"

// A popup with a row of three gift boxes and no close button. Whichever box is opened holds the rewards on offer. The
// animation runs to its end even when the back key has closed the popup.
class GiftPopupView : public TitledPopupView {
 public:
  enum BoxColour { kBlue, kRed, kYellow };

  // The picture of a kind of reward; empty for all but coins and hints.
  static std::string pictureOf(_enumEconomyType kind);

  void menuCallbackReward1(engine::Node* /*sender*/) { ShowAndAnimate(kBlue); }
  void menuCallbackReward2(engine::Node* /*sender*/) { ShowAndAnimate(kRed); }
  void menuCallbackReward3(engine::Node* /*sender*/) { ShowAndAnimate(kYellow); }

 protected:
  struct Look {
    const char* titleKey;
    const char* messageKey;
    float congratulationsRaise;  // above the rewards' peak, in its own heights
  };

  using TitledPopupView::TitledPopupView;
  void addGifts(const Look& look);

  // Ends what was under way and shows these boxes, holding the first three rewards that have a picture and an amount.
  // False, with no box on show, when there is no such reward.
  bool offer(const std::vector<_QuestReward>& rewards, const std::vector<BoxColour>& boxes);

  // Does nothing unless an offer is waiting, so an offer is opened once however many taps come.
  void ShowAndAnimate(BoxColour colour);
  bool isAnimating() const { return animation_.isPlaying(); }

  virtual engine::Action flight() const = 0;  // of a reward's copies, in the frame
  // As a box is tapped, before anything flies: a popup that stores its claim first does so here. False takes the offer
  // back, so that no reward is shown flying in.
  virtual bool claimAtOpening() { return true; }
  virtual void onRewardsHandedOver() = 0;

  engine::Vec2 rewardPoint() const { return rewardPoint_; }  // where a box opens

 private:
  static constexpr std::size_t kMostRewards = 3;

  struct Slot {
    engine::Sprite* picture = nullptr;
    engine::Label* amount = nullptr;
  };

  void addBoxes(engine::Vec2 row);
  void addSlots();
  void fill(std::size_t index, std::size_t count, const _QuestReward& reward);
  static void AddRewardShine(engine::Sprite& reward);
  void ShowRewards(const std::vector<BoxColour>& boxes);
  void showAmounts(std::size_t count);
  engine::Vec2 aboveRewardPoint(float boxWidths, float boxHeights) const;

  std::array<engine::MenuItem*, 3> closedBoxes_{};
  std::array<RewardBox*, 3> openingBoxes_{};
  std::array<Slot, kMostRewards> slots_;
  engine::Label* ptrCongratulations = nullptr;
  engine::Vec2 rewardPoint_;
  std::vector<RewardAnimation::Reward> waiting_;
  RewardAnimation animation_;
};
