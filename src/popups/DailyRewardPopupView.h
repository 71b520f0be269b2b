#pragma once

#include "popups/GiftPopupView.h"

// The daily gift. Any of the three boxes holds the day's reward, which is credited when the animation has ended.
class DailyRewardPopupView : public GiftPopupView {
 public:
  static engine::Ref<DailyRewardPopupView> create() { return createNode<DailyRewardPopupView>(); }

  DailyRewardPopupView() : GiftPopupView(kViewDailyRewardPopup) {}
  bool init() override;
  void LoadDataInUI() override;  // with nothing to show, the popup closes again

 private:
  engine::Action flight() const override { return RewardAnimation::curveToBalance(rewardPoint(), balancePosition); }
  void onRewardsHandedOver() override;
  void GrantRewardInDB();

  _DailyRewards reward;
  engine::Vec2 balancePosition;
};
