#pragma once

#include <string>

#include "android/Notifications.h"
#include "core/services/IRequestCallBack.h"
#include "core/services/Singleton.h"

// Keeps the push token in the database, and turns a push about a word into EventShowNotifyWord.
class PNotificationManager final : Singleton<PNotificationManager>, public IRequestCallBack {
 public:
  static PNotificationManager* getInstance() { return instance(); }

  // Comes before the bridge is bound, so that no push is missed.
  void Initialize();

  std::string getNotifToken() const { return strToken; }

  void OnNotificationTokenChanged();
  void OnRemotePushNotification(const Notifications::NotificationItemInfo& item);

  // No server is told the token.
  void SendNotifyToken() {}
  void SendPendingTokenUpdate() {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  friend Singleton;
  PNotificationManager() = default;

  std::string strToken;
  bool bTokenPending = false;  // it changed before the player was logged in
};
