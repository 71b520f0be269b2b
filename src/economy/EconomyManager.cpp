#include "economy/EconomyManager.h"

#include <utility>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"

struct EconomyManager::Balance {
  int _UserDetails::*copy;
  bool (LocalDBManager::*store)(int);
};

const EconomyManager::Balance EconomyManager::kHints{&_UserDetails::hints, &LocalDBManager::setUserHints};
const EconomyManager::Balance EconomyManager::kArrows{&_UserDetails::arrows, &LocalDBManager::setUserArrows};
const EconomyManager::Balance EconomyManager::kBombs{&_UserDetails::bombs, &LocalDBManager::setUserBombs};
const EconomyManager::Balance EconomyManager::kRockets{&_UserDetails::rockets, &LocalDBManager::setUserRockets};
const EconomyManager::Balance EconomyManager::kWheels{&_UserDetails::wheels, &LocalDBManager::setUserWheels};
const EconomyManager::Balance EconomyManager::kBookViews{&_UserDetails::bookViews, &LocalDBManager::setUserBookViews};
const EconomyManager::Balance EconomyManager::kPoints{&_UserDetails::points, &LocalDBManager::setUserPoints};
const EconomyManager::Balance EconomyManager::kCoins{&_UserDetails::coins, &LocalDBManager::setUserCoins};

// A copy that cannot be read again is kept as it is.
bool EconomyManager::LoadData() {
  _UserDetails stored;
  if (!LocalDBManager::getInstance()->getUserDetails(stored)) return false;
  details = stored;
  return true;
}

// The screens show what the file holds, so they hear of balances that a failed action stored all the same.
void EconomyManager::readAgain() {
  const _UserDetails before = details;
  if (LoadData() && details != before) fireEvent(EventEconomyChanged(kReasonFoundInFile, "", ""));
}

bool EconomyManager::report(int value, int& out) {
  out = value;
  return true;
}

bool EconomyManager::GetCurrentEconomy(int& hints, int& wheels, int& points, int& bookViews) const {
  return GetHints(hints) && GetWheels(wheels) && GetPoints(points) && GetBookViews(bookViews);
}

int EconomyManager::getCoinsForAction(_enumEconomyType kind) const {
  switch (kind) {
    case kEconomyHints:
    case kEconomyWheelSpins:
      return 100;
    case kEconomyArrows:
      return 200;
    case kEconomyBombs:
      return 300;
    case kEconomyRockets:
      return 400;
    default:
      return 0;
  }
}

bool EconomyManager::spend(const Balance& balance, int amount) {
  return current().*balance.copy >= amount && change(balance, -static_cast<long long>(amount));
}

bool EconomyManager::change(const Balance& balance, long long by) {
  const long long sum = current().*balance.copy + by;
  if (!std::in_range<int>(sum)) return false;

  const int value = static_cast<int>(sum);
  LocalDBManager* database = LocalDBManager::getInstance();
  // A failed action may be on the disk all the same (see LocalDBHelper.h), so after one the copy is read again. That
  // holds for a write that is an action of its own as well.
  if (!(database->*balance.store)(value)) {
    if (!pending_) database->afterAction([this](bool) { readAgain(); });
    return false;
  }
  const bool firstInAction = !pending_;
  if (firstInAction) pending_ = details;
  (*pending_).*balance.copy = value;
  if (firstInAction) {
    database->afterAction([this](bool stored) {
      if (stored) details = *pending_;
      pending_.reset();
      if (!stored) readAgain();
    });
  }
  return true;
}

void announceEconomyChange(_enumReasonEconomyChanged reason, const std::string& title, const std::string& message) {
  fireEvent(EventEconomyChanged(reason, title, message));
  GlobalSettingManager::getInstance()->ShowToastMessage(title, message);
}
