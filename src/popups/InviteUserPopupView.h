/*
 * Declares the invitation popup, whose three public callbacks are bound to the icons that init()
 * builds; they share no state, so they can run in any order and repeatedly.
 */
#pragma once

#include "core/views/TitledPopupView.h"

// Three ways to invite friends. It stays open after each.
class InviteUserPopupView : public TitledPopupView {
 public:
  static engine::Ref<InviteUserPopupView> create() { return createNode<InviteUserPopupView>(); }

  InviteUserPopupView() : TitledPopupView(kViewInviteUserPopup) {}
  bool init() override;

  void menuCallbackEmail(engine::Node* sender);
  void menuCallbackText(engine::Node* sender);
  void menuCallbackMore(engine::Node* sender);
  void ShowSentRewardMessage() {}

 private:
  void addWays(engine::Vec2 heading);
};
