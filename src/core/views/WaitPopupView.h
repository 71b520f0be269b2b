/*
 * Declares the wait popup, which opens and closes itself: its two subscriptions call the event
 * handlers, and these run the tasks and the timer step.
 */
#pragma once

#include "core/events/Events.h"
#include "core/views/BasePopupView.h"
#include "engine/scene/Label.h"

// The hourglass that covers the screen from EventShowWait to EventHideWait.
class WaitPopupView : public BasePopupView {
 public:
  static engine::Ref<WaitPopupView> create() { return createNode<WaitPopupView>(); }

  WaitPopupView() : BasePopupView(kViewWaitPopup, kMessageFrame) {}
  bool init() override;

  void OnShowWaitPopup(EventShowWait* event);
  void OnHideWaitPopup(EventHideWait* event);

  void OnShowWaitTasks();
  void OnHideWaitTasks();
  void onPeriodicWaitloop();

 private:
  engine::Label* ptrMessage = nullptr;
  engine::Label* ptrDots = nullptr;
  engine::Sprite* ptrHourglass = nullptr;
  // Dots to draw at the next step, from 1 to 3; carried over from one wait to the next.
  int nNextDots = 1;

  Subscription show_{this, &WaitPopupView::OnShowWaitPopup};
  Subscription hide_{this, &WaitPopupView::OnHideWaitPopup};
};
