#include "popups/DailyRewardPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "engine/system/Format.h"

namespace {

constexpr PerResolution<float> kCongratulationsRaise{.mid = 1.0f / 3, .sd = 0.25f, .hd = 1.0f / 3, .ssd = 0.25f};
constexpr const char* kCloseTimer = "close";

// Of no type when the day has none that is unclaimed.
_DailyRewards unclaimedReward(int day) {
  std::vector<_DailyRewards> rows;
  if (day > 0) LocalDBManager::getInstance()->getGrantRewards(day, rows);
  return rows.empty() ? _DailyRewards{} : rows.front();
}

std::vector<_QuestReward> contentsOf(const _DailyRewards& reward) {
  if (reward.type == _DailyRewards::kHints) return {{kEconomyHints, reward.quantity}};
  if (reward.type == _DailyRewards::kCoins) return {{kEconomyCoins, reward.quantity}};
  return {};
}

}  // namespace

bool DailyRewardPopupView::init() {
  if (!GiftPopupView::init()) return false;
  addGifts({"dailyreward_heading", "dailyreward_message", kCongratulationsRaise.current()});
  balancePosition = frame()->toLocal(GlobalSettingManager::getInstance()->GetBasketWorldPos());
  return true;
}

void DailyRewardPopupView::LoadDataInUI() {
  GiftPopupView::LoadDataInUI();
  cancelTimer(kCloseTimer);

  // A return to the foreground opens the popup anew, because the reward being handed over is still unclaimed.
  if (isAnimating()) return;

  reward = unclaimedReward(GlobalSettingManager::getInstance()->GetDaysPassedInstall());
  if (!offer(contentsOf(reward), {kBlue, kRed, kYellow})) after(0, kCloseTimer, [this] { ClosePopup(); });
}

// The back key may have closed the popup already.
void DailyRewardPopupView::onRewardsHandedOver() {
  GrantRewardInDB();
  ClosePopup();
}

// The credit and the claim are stored together, or the gift stays to be claimed at the next visit.
void DailyRewardPopupView::GrantRewardInDB() {
  const bool hints = reward.type == _DailyRewards::kHints;
  LocalDBManager* database = LocalDBManager::getInstance();
  const bool stored = database->storeTogether([&] {
    auto* economy = EconomyManager::getInstance();
    return (hints ? economy->IncrementHints(reward.quantity, true) : economy->IncrementCoins(reward.quantity, true)) &&
           database->setGrantedReward(reward.id);
  });
  if (!stored) return;  // and the player has been told

  const char* item = hints ? "Hints" : "Coins";
  announceEconomyChange(kReasonDailyReward, "Daily Reward",
                        engine::format("%d %s have been credited", reward.quantity, item));
  FirebaseEventsManager::LogEarnedIAP("DailyReward", item, reward.quantity, 0);
}
