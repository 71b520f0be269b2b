/*
 * Looks up the rewards due by the number of days since the install, and asks for the popup once
 * for each reward with a quantity of at least 1.
 */
#include "economy/DailyRewardManager.h"

#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"

namespace {

int daysSinceInstall() { return GlobalSettingManager::getInstance()->GetDaysPassedInstall(); }

}  // namespace

void DailyRewardOffers::ProcessDailyRewards(const std::vector<_DailyRewards>& rewards) const {
  for (const _DailyRewards& reward : rewards) GrantDailyReward(reward);
}

void DailyRewardOffers::GrantDailyReward(const _DailyRewards& reward) const {
  if (reward.quantity >= 1) ViewManager::GetInstance()->showPopupView(kViewDailyRewardPopup);
}

void DailyRewardManager::Initialize() const {
  std::vector<_DailyRewards> rewards;
  // Day 0, that of the install, has no gift: the database is not asked, and the empty list opens
  // nothing.
  if (const int day = daysSinceInstall()) LocalDBManager::getInstance()->getGrantRewards(day, rewards);
  ProcessDailyRewards(rewards);
}

void DailyPuzzleRewardManager::Initialize() const {
  std::vector<_DailyRewards> rewards;
  if (const int day = daysSinceInstall()) LocalDBManager::getInstance()->getAvailableDailyPuzzleRewards(day, rewards);
}

bool DailyPuzzleRewardManager::GetDailyPuzzleRewards(std::vector<_DailyRewards>& rewards) const {
  // Four days after the install this asks for day 5, and on the day itself for day 1.
  return LocalDBManager::getInstance()->getAvailableDailyPuzzleRewards(daysSinceInstall() + 1, rewards);
}
