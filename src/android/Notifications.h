#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The device's notifications: reminders and the badge on the way out, pushes and the push token on the way in. The
// callbacks are called on the main thread.
class Notifications {
 public:
  enum NotificationsTypes { kAllTypes = 7 };
  enum NotificationSourceTypes { kSourceNone = 0, kSourceLocal = 1, kSourcePush = 2 };

  struct NotificationItemInfo {
    NotificationSourceTypes nSourceType = kSourceNone;
    std::string strId;
    std::string strMessage;
    std::uint64_t nFireTime = 0;  // seconds since the epoch
    std::uint64_t nDelay = 0;     // not sent to the Java side
    std::uint16_t nFlag = 0;
    std::string strPayload;  // of a push
    std::string strTitle;
    std::string strSubtitle;
    std::string strExtra;
  };

  // Android doesn't ask which types the app wants.
  static bool Init(NotificationsTypes);

  static void CreateNotification(const NotificationItemInfo& item);
  static bool RemoveNotification(const std::string& id);

  // Answers nothing: when there is no such notification, a new run of daily reminders is scheduled.
  static void IsNotificationPresent(const std::string& id);

  static void SetBadgeNumber(int number);
  static int GetBadgeNumber();

  // Asks the Java side what launched the app.
  static NotificationSourceTypes GetLaunchNotificationType();
  static void SetLaunchNotificationType(NotificationSourceTypes type, const void*) { sLaunchType = type; }

  static bool IsPushNotificationEnabled() { return true; }
  static std::string GetRemoteNotificationToken();
  static void SetRemoteNotificationToken(const std::string& token);

  static void SetLaunchNotificationCallback(std::function<void(NotificationItemInfo)> callback);  // hears the pushes
  static void SetNotificationTokenChangedCallback(std::function<void()> callback);

 private:
  static inline NotificationSourceTypes sLaunchType = kSourceNone;
};
