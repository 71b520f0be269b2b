#include "android/LocalNotificationManager.h"

#include <ctime>

#include "android/Notifications.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

namespace {

constexpr int kDaysInRun = 60;
constexpr int kDaysToLookAhead = 10;
constexpr char kHeading[] = "Tarn Whistle";

// A local wall-clock reading as seconds, counted as if it were UTC, so that readings compare and subtract.
std::time_t wallClock(std::tm local) { return timegm(&local); }

std::time_t wallClockAt(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return wallClock(local);
}

// The first instant whose local reading is `wanted` or later, near `guess`. Within a day of a gap the reading only
// rises with time.
std::time_t firstInstantFrom(std::time_t wanted, std::time_t guess) {
  constexpr std::time_t kHalfDay = 12 * 60 * 60;
  std::time_t before = guess - kHalfDay, after = guess + kHalfDay;
  while (after - before > 1) {
    const std::time_t middle = before + (after - before) / 2;
    (wallClockAt(middle) < wanted ? before : after) = middle;
  }
  return after;
}

struct Reminder {
  std::string id;
  std::time_t fireTime;
};

// On the local date `days` after that of `from`, at the local time of day of `from`. Where the clocks skip that time
// on that date, it comes at the end of the gap, the first instant that exists after it.
Reminder reminderOn(std::time_t from, int days) {
  std::tm date{};
  localtime_r(&from, &date);
  date.tm_mday += days;
  date.tm_isdst = -1;
  const std::time_t wanted = wallClock(date);

  std::tm normalised = date;
  std::time_t fireTime = std::mktime(&normalised);
  if (wallClockAt(fireTime) != wanted) fireTime = firstInstantFrom(wanted, fireTime);

  gmtime_r(&wanted, &date);  // the date of the wanted reading, whatever the clocks did
  return {engine::format("TarnWhistle_Daily_Reward_%d_%d_%d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900),
          fireTime};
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
  for (int day = 1; day <= days; ++day) {
    const auto [id, fireTime] = reminderOn(now, day);
    ScheduleNotification(id, fireTime, fireTime - now, GetDailyMessage(), "0", 0);
  }
}

void LocalNotificationManager::RemoveDailyRewardNotifs() {
  const int days = daysSinceInstall();
  if (days > 0 && days < kDaysInRun) Notifications::RemoveNotification(reminderOn(engine::clock::now(), 0).id);
}

void LocalNotificationManager::CheckForNextXDaysAndSchedule(int days) {
  Notifications::IsNotificationPresent(reminderOn(engine::clock::now(), days).id);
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
