#pragma once

#include <string>

#include "core/events/Events.h"
#include "core/views/BasePopupView.h"
#include "engine/widgets/Button.h"

// Invites the player to connect a social-network account.
class FBConnectPopupView : public BaseSmallPopupView {
 public:
  static engine::Ref<FBConnectPopupView> create() { return createNode<FBConnectPopupView>(); }

  FBConnectPopupView() : BaseSmallPopupView(kViewFBConnectPopup) {}
  bool init() override;

  void OnFBConnect(engine::Node* sender, engine::TouchPhase phase);
  void OnLoginSuccess(EventLoginSuccess*) {}
  void OnLoginFailure(EventLoginFailure*) {}

 private:
  // Each takes the height it hangs from; the first two give the height that the next one hangs from.
  float addTitle();
  float addBenefits(float top);
  void addConnectButton(float top);
};
