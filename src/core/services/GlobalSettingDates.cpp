/*
 * Turns the clock's time into local calendar dates and counts the days between them.
 * GetDaysPastDate measures from a given date to today, GetDaysPassedInstall applies it to the
 * stored install date, and IsTimeForInviteAction compares that count with the one stored at the
 * last invitation.
 */
#include <algorithm>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

namespace {

// Counted in UTC, where every day is equally long.
long dayNumber(int day, int month, int year) {
  constexpr long kSecondsPerDay = 86400;
  // std::tm counts months from 0 and years from 1900, so 1 March 2024 goes in as month 2 of year
  // 124.
  std::tm midnight{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return timegm(&midnight) / kSecondsPerDay;
}

}  // namespace

void GlobalSettingManager::GetCurrentDate(int& day, int& month, int& year) const {
  GetDate(engine::clock::now(), day, month, year);
}

void GlobalSettingManager::GetDate(std::time_t time, int& day, int& month, int& year) const {
  std::tm local{};
  localtime_r(&time, &local);
  day = local.tm_mday;
  month = local.tm_mon + 1;
  year = local.tm_year + 1900;
}

int GlobalSettingManager::GetDaysPastDate(int day, int month, int year) const {
  int today, thisMonth, thisYear;
  GetCurrentDate(today, thisMonth, thisYear);
  // From 28 February to 1 March 2024 this gives 2, since the leap day counts.
  return static_cast<int>(std::max(0L, dayNumber(today, thisMonth, thisYear) - dayNumber(day, month, year)));
}

int GlobalSettingManager::GetDaysPassedInstall() const {
  int day, month, year;
  return LocalDBManager::getInstance()->getInstallDate(day, month, year) ? GetDaysPastDate(day, month, year) : 0;
}

bool GlobalSettingManager::IsTimeForInviteAction() {
  constexpr int kDaysBetweenInvites = 5;
  const int today = GetDaysPassedInstall();
  int last = 0;
  LocalDBManager::getInstance()->getLastInviteAction(last);

  // A stored 0 means no invitation yet, and today is 0 on the day of the install or when its date
  // is unknown. After an invitation on day 3, day 7 is too early (4) and day 8 is due (5).
  const bool due = (today != 0 && last == 0) || today - last >= kDaysBetweenInvites;
  if (due) {
    LocalDBManager* database = LocalDBManager::getInstance();
    database->storeHarmless("the invitation is offered again when next asked, not five days later",
                            [&] { return database->setLastInviteAction(today); });
  }
  return due;
}

std::string GlobalSettingManager::GetBackgroundImageForView() const {
  int day, month, year;
  GetCurrentDate(day, month, year);
  return engine::format("BG%d.jpg", month);
}
