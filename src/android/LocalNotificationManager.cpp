#include "android/LocalNotificationManager.h"

#include "android/Notifications.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
constexpr int kDaysInRun = 60;
constexpr int kDaysToLookAhead = 10;
constexpr char kHeading[] = "Tarn Whistle";

std::string reminderId(std::time_t time) {
  int day = 0, month = 0, year = 0;
  GlobalSettingManager::getInstance()->GetDate(time, day, month, year);
  return engine::format("TarnWhistle_Daily_Reward_%d_%d_%d", day, month, year);
}

int daysSinceInstall() { return GlobalSettingManager::getInstance()->GetDaysPassedInstall(); }

}  // namespace

void LocalNotificationManager::Initialize() {
  Notifications::Init(Notifications::kAllTypes);
  CreateLocalNotifications();
}

void LocalNotificationManager::CreateLocalNotifications() {
  if (LocalDBManager::getInstance()->IsFirstInstall()) return CreateNewLocalNotifications();
  RemoveDailyRewardNotifs();
  if (daysSinceInstall() >= kDaysInRun) CheckForNextXDaysAndSchedule(kDaysToLookAhead);
}

void LocalNotificationManager::CreateNewLocalNotifications() { ScheduleDailyRewardNotisForXDays(kDaysInRun); }

void LocalNotificationManager::ScheduleDailyRewardNotisForXDays(int days) {
  const std::time_t now = engine::clock::now();
  for (std::time_t delay = kDay; delay <= days * kDay; delay += kDay) {
    ScheduleNotification(reminderId(now + delay), now + delay, delay, GetDailyMessage(), "0", 0);
  }
}

void LocalNotificationManager::RemoveDailyRewardNotifs() {
  const int days = daysSinceInstall();
  if (days > 0 && days < kDaysInRun) Notifications::RemoveNotification(reminderId(engine::clock::now()));
}

void LocalNotificationManager::CheckForNextXDaysAndSchedule(int days) {
  Notifications::IsNotificationPresent(reminderId(engine::clock::now() + days * kDay));
}

bool LocalNotificationManager::ScheduleNotification(const std::string& id, std::uint64_t fireTime, std::uint64_t,
                                                    const std::string& message, const std::string&, int extra) {
  Notifications::CreateNotification({.strId = id,
                                     .strMessage = message,
                                     .nFireTime = fireTime,
                                     .strTitle = kHeading,
                                     .strSubtitle = kHeading,
                                     .strExtra = std::to_string(extra)});
  return true;
}
