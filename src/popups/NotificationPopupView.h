/*
 * Declares the popup that asks about notifications; it keeps no state, so the answer lives on only
 * through what the callbacks call.
 */
#pragma once

#include "core/views/TitledPopupView.h"

// Offers the daily reminders.
class NotificationPopupView : public TitledPopupView {
 public:
  static engine::Ref<NotificationPopupView> create() { return createNode<NotificationPopupView>(); }

  NotificationPopupView() : TitledPopupView(kViewNotificationPopup) {}
  bool init() override;

  void menuCallbackEmail(engine::Node* sender);  // cancel
  void menuCallbackText(engine::Node* sender);   // accept
};
