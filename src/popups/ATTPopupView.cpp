/*
 * Builds a popup without a close button. Its continue button asks for access for ads first and
 * closes the popup after that.
 */
#include "popups/ATTPopupView.h"

#include "android/General.h"

bool ATTPopupView::init() {
  if (!TitledPopupView::init()) return false;
  showCloseButton(false);
  addTitle("att_head", {.size = 0.09f});
  addMessage("att_message", 0.6f);
  addBanner();
  addButtons({wideButton("notification_continue", std::bind_front(&ATTPopupView::menuCallbackText, this))}, 1.5f);
  return true;
}

void ATTPopupView::menuCallbackText(engine::Node*) {
  General::RequestAdAccess();
  ClosePopup();
}
