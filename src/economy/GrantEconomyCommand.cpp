/*
 * Pays a queued reward by finding its kind in a table and storing the raised balance and the
 * reward's serial in one action. The commands share one pointer to the reward that could not be
 * stored. While it is set, the others return before they touch the database, and it is cleared
 * once that reward is credited, given up or destroyed.
 */
#include "economy/GrantEconomyCommand.h"

#include <algorithm>

#include "core/services/PropertyManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"

namespace {

struct Grant {
  _enumEconomyType kind;
  bool (EconomyManager::*credit)(int, bool);
  const char* title;
  const char* item;
};

constexpr Grant kGrants[] = {
    {kEconomyHints, &EconomyManager::IncrementHints, "Ad Reward", "Hints"},
    {kEconomyShareHints, &EconomyManager::IncrementHints, "Share Reward", "Hints"},
    {kEconomyLoginCoins, &EconomyManager::IncrementCoins, "FB Login ", "Coins"},
    {kEconomyInviteHints, &EconomyManager::IncrementHints, "Share Reward", "Hints"},
    {kEconomyBookViews, &EconomyManager::IncrementBookViews, "Ad Reward", "Book View"},
    {kEconomyWheelSpins, &EconomyManager::IncrementWheels, "Ad Reward", "Wheel Spin"},
    {kEconomyCoins, &EconomyManager::IncrementCoins, "Reward Video ", "Coins"},
};

constexpr char kWhyRetriesAreQuiet[] =
    "a queued reward that is tried again stays queued, and the player was told when it first failed";

// The reward that the others wait behind.
const GrantEconomyCommand* waitingGrant = nullptr;

PropertyManager* properties() { return PropertyManager::getInstance(); }

}  // namespace

GrantEconomyCommand::~GrantEconomyCommand() {
  // Otherwise later rewards would go on waiting behind a command that no longer exists.
  if (waitingGrant == this) waitingGrant = nullptr;
}

bool GrantEconomyCommand::Execute() {
  const Grant* grant = std::ranges::find(kGrants, nKind, &Grant::kind);
  if (nAmount == 0 || grant == std::end(kGrants)) return false;
  bWaiting = waitingGrant && waitingGrant != this;
  if (bWaiting) return false;

  LocalDBManager* database = LocalDBManager::getInstance();
  const auto credit = [&] {
    if (nSerial == 0) {
      long long last = 0;
      if (!properties()->GetLastRewardSerial(last)) return false;
      // With 7 in the cell this reward becomes 8, and it keeps that number through later tries so
      // that they can recognise their own credit.
      nSerial = last + 1;
    }
    return isCredited() || ((EconomyManager::getInstance()->*grant->credit)(nAmount, true) &&
                            properties()->SetLastRewardSerial(nSerial));
  };
  // Turns spent behind another reward return earlier and are not counted, so the first real
  // failure is still the one that is told.
  const bool first = nTries++ == 0;
  const bool stored = first ? database->storeTogether(credit) : database->storeHarmless(kWhyRetriesAreQuiet, credit);
  // After a failure the file is read afresh, and tells whether the commit reached it all the same.
  const bool credited = stored || (nSerial != 0 && isCredited());
  bWaiting = !credited && database->lastActionFailedToStore();
  waitingGrant = bWaiting ? this : nullptr;
  if (!credited) return false;

  announceEconomyChange(kReasonGrant, grant->title,
                        std::to_string(nAmount) + " " + grant->item + " have been credited");
  return true;
}

// Needs a serial already given: 0 would pass for a reward that was never paid.
bool GrantEconomyCommand::isCredited() const {
  long long last = 0;
  return properties()->GetLastRewardSerial(last) && last >= nSerial;
}
