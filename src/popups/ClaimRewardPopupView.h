#pragma once

#include "popups/GiftPopupView.h"

// Hands over the rewards of the quest that GlobalSettingManager names: its one box opens by itself, the quest is
// claimed when the animation has ended, and the quest screen comes back. Without rewards only the back key closes it.
class ClaimRewardPopupView : public GiftPopupView {
 public:
  static engine::Ref<ClaimRewardPopupView> create() { return createNode<ClaimRewardPopupView>(); }

  ClaimRewardPopupView() : GiftPopupView(kViewClaimRewardPopup) {}
  bool init() override;
  void LoadDataInUI() override;

  void OnForceRewardBoxClick() { menuCallbackReward2(nullptr); }

 private:
  engine::Action flight() const override;
  void onRewardsHandedOver() override;
  void GrantRewardInDB();
};
