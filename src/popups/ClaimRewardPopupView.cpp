#include "popups/ClaimRewardPopupView.h"

#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "economy/QuestManager.h"

using namespace engine;

bool ClaimRewardPopupView::init() {
  if (!GiftPopupView::init()) return false;
  addGifts({"quest_reward", "quest_reward_message", 1.0f / 3});
  return true;
}

void ClaimRewardPopupView::LoadDataInUI() {
  GiftPopupView::LoadDataInUI();
  _QuestData quest;
  QuestManager::getInstance()->GetQuest(GlobalSettingManager::getInstance()->GetRewardClaimQuestId(), quest);
  if (offer(quest.rewards, {kRed})) after(0.1f, "open", [this] { OnForceRewardBoxClick(); });
}

Action ClaimRewardPopupView::flight() const { return act::moveTo(RewardAnimation::kFlightSeconds, size().at(1, 1)); }

// A player who has left with the back key has the rewards, and is left wherever they have gone since.
void ClaimRewardPopupView::onRewardsHandedOver() { backToQuests(); }

// The player has been told when the claim could not be stored.
bool ClaimRewardPopupView::GrantRewardInDB() {
  const int id = GlobalSettingManager::getInstance()->GetRewardClaimQuestId();
  if (QuestManager::getInstance()->ProcessQuestRewardsClaim(id)) return true;
  backToQuests();
  return false;
}

void ClaimRewardPopupView::backToQuests() {
  if (!isVisible()) return;
  ClosePopup();
  ViewManager::GetInstance()->switchView(kViewQuest);
}
