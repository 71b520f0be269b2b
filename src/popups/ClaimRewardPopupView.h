#pragma once

#include "popups/GiftPopupView.h"

// Hands over the rewards of the quest that GlobalSettingManager names: its one box opens by itself, the quest is
// claimed as it opens, and the quest screen comes back when the animation has ended. A claim that cannot be stored
// shows nothing flying in: the popup closes at once, and the quest screen shows the quest still to be claimed. Without
// rewards only the back key closes it.
class ClaimRewardPopupView : public GiftPopupView {
 public:
  static engine::Ref<ClaimRewardPopupView> create() { return createNode<ClaimRewardPopupView>(); }

  ClaimRewardPopupView() : GiftPopupView(kViewClaimRewardPopup) {}
  bool init() override;
  void LoadDataInUI() override;

  void OnForceRewardBoxClick() { menuCallbackReward2(nullptr); }

 private:
  engine::Action flight() const override;
  bool claimAtOpening() override { return GrantRewardInDB(); }
  void onRewardsHandedOver() override;
  bool GrantRewardInDB();
  void backToQuests();
};
