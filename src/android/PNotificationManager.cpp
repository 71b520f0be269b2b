/*
 * Listens to Notifications for a changed token and for pushes, saving the first and turning the
 * second into a game event.
 */
#include "android/PNotificationManager.h"

#include "core/events/Events.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"

void PNotificationManager::Initialize() {
  Notifications::SetNotificationTokenChangedCallback([this] { OnNotificationTokenChanged(); });
  Notifications::SetLaunchNotificationCallback([this](const auto& item) { OnRemotePushNotification(item); });
  // With the saved token loaded, a device that reports the same one again causes no database
  // write.
  strToken = LocalDBManager::getInstance()->getUserToken();
}

void PNotificationManager::OnNotificationTokenChanged() {
  const std::string token = Notifications::GetRemoteNotificationToken();
  if (token.empty() || token == strToken) return;
  LocalDBManager::getInstance()->setUserToken(token);
  strToken = token;
  if (!GlobalSettingManager::getInstance()->IsLoggedIn()) bTokenPending = true;
}

void PNotificationManager::OnRemotePushNotification(const Notifications::NotificationItemInfo& item) {
  // Pushes with another id, or without a payload, are ignored here.
  if (item.strId == "eventWordNotify" && !item.strPayload.empty()) fireEvent(EventShowNotifyWord(item.strPayload));
}
