#pragma once

#include <cstdint>
#include <string>

#include "core/services/Singleton.h"

// The daily reminders that a new puzzle is waiting, scheduled sixty days at a time. The Java side keeps them, each
// under an id made of its local date. Days here are local calendar dates, so a change of the clocks neither skips a
// date nor gives one two reminders.
class LocalNotificationManager : Singleton<LocalNotificationManager> {
 public:
  static LocalNotificationManager* getInstance() { return instance(); }

  // Binds the bridge and brings the reminders up to date.
  void Initialize();

  // The first start schedules a run. Later ones drop today's reminder while that run lasts, and after it schedule the
  // next run whenever fewer than ten days are left.
  void CreateLocalNotifications();

  void CreateNewLocalNotifications();
  void ScheduleDailyRewardNotisForXDays(int days);  // at this local time of day, on each of the next dates
  void RemoveDailyRewardNotifs();
  void CheckForNextXDaysAndSchedule(int days);  // schedules a run when the date `days` ahead has no reminder

  std::string GetDailyMessage() const { return "You have received a new daily puzzle! Play now!"; }

  // Android has no use for the delay and the payload.
  bool ScheduleNotification(const std::string& id, std::uint64_t fireTime, std::uint64_t delay,
                            const std::string& message, const std::string& payload, int extra);

 private:
  friend Singleton;
  LocalNotificationManager() = default;
};
