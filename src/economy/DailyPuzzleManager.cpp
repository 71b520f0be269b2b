/*
 * Counts the days, months and years since the start of 2021, passes them to the database manager,
 * then announces the calendar check.
 */
#include "economy/DailyPuzzleManager.h"

#include "core/events/Events.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"

namespace {
constexpr int kFirstYear = 2021;
}

void DailyPuzzleManager::Initialize() {
  const auto* dates = GlobalSettingManager::getInstance();
  int day = 0, month = 0, year = 0;
  dates->GetCurrentDate(day, month, year);

  const int daysPast = dates->GetDaysPastDate(1, 1, kFirstYear);
  const int yearsPast = year - kFirstYear;
  // In March 2023, yearsPast is 2, giving 27 months and 3 years.
  LocalDBManager::getInstance()->setDailyPuzzleEnabledDates(daysPast + 1, yearsPast * 12 + month, yearsPast + 1);
  fireEvent(EventCalendarChecked());
}
