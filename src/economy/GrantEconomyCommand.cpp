#include "economy/GrantEconomyCommand.h"

#include <algorithm>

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

}  // namespace

bool GrantEconomyCommand::Execute() {
  const Grant* grant = std::ranges::find(kGrants, nKind, &Grant::kind);
  if (nAmount == 0 || grant == std::end(kGrants)) return false;
  if (!(EconomyManager::getInstance()->*grant->credit)(nAmount, true)) return false;

  announceEconomyChange(kReasonGrant, grant->title,
                        std::to_string(nAmount) + " " + grant->item + " have been credited");
  return true;
}
