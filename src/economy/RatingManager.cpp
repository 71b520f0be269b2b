/*
 * Decides on the rating prompt by setting the days since the install against the day noted in the
 * settings cell. IsRatingShow reads the cell afresh, so a mark stored by RatingShownForCurrentDays
 * silences it for the rest of that day. bCheckRequired changes only in Initialize, which
 * SetRatingDone therefore runs again after its write.
 */
#include "economy/RatingManager.h"

#include <cstdlib>
#include <optional>

#include "core/services/GlobalSettingManager.h"
#include "core/services/PropertyManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Format.h"

namespace {

constexpr int kDaysBetweenPrompts = 5;
constexpr char kNeverShown[] = "0";
constexpr char kAccepted[] = "1";

std::optional<std::string> readCell() {
  std::string cell;
  if (!PropertyManager::getInstance()->GetProperty(PropertyManager::kGameRow, PropertyManager::kRatingCell, cell)) {
    return std::nullopt;
  }
  return cell;
}

bool writeCell(const std::string& cell) {
  return PropertyManager::getInstance()->SetProperty(PropertyManager::kGameRow, PropertyManager::kRatingCell, cell);
}

int today() { return GlobalSettingManager::getInstance()->GetDaysPassedInstall(); }

// Takes the number between the first two commas: "0,10," gives false on day 10 and true on day 15.
// Without two commas, or with nothing between them, the answer is false, which keeps the prompt
// away.
bool wasLastShownOnAnotherDay(const std::string& cell, int day) {
  const auto opening = cell.find(',');
  if (opening == cell.npos) return false;
  const auto closing = cell.find(',', opening + 1);
  if (closing == cell.npos || closing == opening + 1) return false;
  return std::strtol(&cell[opening + 1], nullptr, 10) != day;
}

}  // namespace

void RatingManager::Initialize() {
  const auto cell = readCell();
  bShow = false;
  bCheckRequired = cell && *cell != kAccepted;
}

bool RatingManager::IsRatingShow() {
  const auto cell = readCell();
  const int day = today();
  // The bare "0" has no commas and would fail the day test, so it needs a test of its own.
  bShow = cell && IsRatingShowForDays(day) && (*cell == kNeverShown || wasLastShownOnAnotherDay(*cell, day));
  return bShow;
}

// Day 0 is a multiple of five as well; shutting it out puts the first prompt on day 5.
bool RatingManager::IsRatingShowForDays(int days) const { return days != 0 && days % kDaysBetweenPrompts == 0; }

void RatingManager::RatingShownForCurrentDays() {
  LocalDBManager::getInstance()->storeHarmless("the rating prompt is shown again with the next puzzle of the day",
                                               [] { return writeCell(engine::format("0,%d,", today())); });
}

// An answer that cannot be stored is told, and the prompt then follows the cell as the file holds it: it comes back on
// its next day, unless the commit reached the file after all.
void RatingManager::SetRatingDone() {
  writeCell(kAccepted);
  Initialize();
}
