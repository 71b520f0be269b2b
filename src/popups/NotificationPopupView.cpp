/*
 * Asks whether to turn on notifications and offers two answers, later or yes. Both close the popup
 * and log an event, but only the second initializes the notification manager.
 */
#include "popups/NotificationPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "android/LocalNotificationManager.h"

using namespace engine;

bool NotificationPopupView::init() {
  if (!TitledPopupView::init()) return false;
  // Without the close button, the player is led to one of the two answers, each of which is
  // logged.
  showCloseButton(false);
  addTitle("notification_head", {.size = 0.09f});
  addMessage("notification_message", 0.6f);
  addBanner();
  addButtons(
      {wideButton("notification_later", std::bind_front(&NotificationPopupView::menuCallbackEmail, this)), buttonGap(),
       wideButton("notification_letsdo", std::bind_front(&NotificationPopupView::menuCallbackText, this))},
      2.5f);
  return true;
}

void NotificationPopupView::menuCallbackEmail(Node*) {
  ClosePopup();
  FirebaseEventsManager::LogEventOneParam("event_notifications_cancelled", "close", 0);
}

void NotificationPopupView::menuCallbackText(Node*) {
  LocalNotificationManager::getInstance()->Initialize();
  ClosePopup();
  FirebaseEventsManager::LogEventOneParam("event_notifications_accepted", "accept", 0);
}
