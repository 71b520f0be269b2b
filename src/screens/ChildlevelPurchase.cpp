// The pictures screen's part in buying a collection: the lock badges, the purchase and the badges' bursting.

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "engine/scene/Particles.h"
#include "popups/PromptBuyPopupView.h"
#include "screens/ChildlevelView.h"

using namespace engine;

namespace {
constexpr float kBurstSeconds = 0.2f;
}

void ChildlevelView::AddImageLock(Sprite& priceTag) const {
  if (!isForSale()) return;
  Sprite* badge = priceTag.add(Sprite::create("PriceLock.png"), {.z = 1, .tag = tile::kTagLockBadge});
  badge->setPosition({priceTag.width() - badge->width() / 2, priceTag.height() / 2});
  badge
      ->add(Particles::create("particles/firework1.plist"),
            {.at = badge->size().centre(), .z = 2, .tag = tile::kTagLockSpark})
      ->setScale(0.25f);
}

void ChildlevelView::offerCollection() {
  PromptBuyPopupView* prompt = GlobalSettingManager::getInstance()->GetPromptBuyPopup();
  if (!prompt) return;
  prompt->SetParams(model_.getSubCategoryName(), model_.getImagePath(), model_.GetCost(), model_.GetPuzzleCount(),
                    [this] { ClickBuySublevel(); });
  ViewManager::GetInstance()->showPopupView(kViewPromptBuyPopup);
}

// A purchase made over the collections screen would not reach that screen's rows, which would offer it again.
void ChildlevelView::UnLoadUITasks() {
  ThumbnailView::UnLoadUITasks();
  ViewManager::GetInstance()->closePopupView(kViewPromptBuyPopup);  // nothing, unless it is open
}

// Nothing that the file holds as bought is paid for again. A purchase that failed may be in the file all the same
// (see LocalDBHelper.h): then it was paid for, the balances have been read again, and it is shown as bought.
void ChildlevelView::ClickBuySublevel() {
  if (followBoughtMark() || (!payForCollection() && !model_.reloadBought())) return;
  FirebaseEventsManager::LogSpendIAP("Coins", "Collection", model_.GetCost(), model_.GetCurrentSublevel(), 0);
  model_.setBoughtSublevel();
  celebratePurchase();
  announceEconomyChange(kReasonCollectionUnlocked, "Unlocked", model_.getSubCategoryName() + " Set has been unlocked");
}

// A collection that the file holds as bought, whatever the screen was shown, loses its locks at once.
bool ChildlevelView::followBoughtMark() {
  if (model_.GetBoughtSublevel() || !model_.reloadBought()) return model_.GetBoughtSublevel();
  for (Node* priceTag : lockedPriceTags()) onHideLock(priceTag);
  return true;
}

bool ChildlevelView::payForCollection() {
  auto* economy = EconomyManager::getInstance();
  const int cost = model_.GetCost();
  if (!economy->CanUseCoinsToBuyColl(cost)) {
    GlobalSettingManager::getInstance()->ShowToastMessage("Try again",
                                                          "Not enough coins to unlock, please buy coins to unlock");
    return false;
  }
  LocalDBManager* database = LocalDBManager::getInstance();
  return database->storeTogether(
      [&] { return economy->UseCoinsToBuyColl(cost) && database->setCollectionBought(model_.GetCurrentSublevel()); });
}

void ChildlevelView::celebratePurchase() {
  AudioManager::getInstance()->PlayUnlockSublevel();
  PerformUnlockingOperations();
}

std::vector<Node*> ChildlevelView::lockedPriceTags() const {
  std::vector<Node*> priceTags;
  for (const auto& [row, holder] : mapImageHolders) {
    Node* priceTag = holder->child(tile::kTagPriceTag);
    if (priceTag && priceTag->child(tile::kTagLockBadge)) priceTags.push_back(priceTag);
  }
  return priceTags;
}

void ChildlevelView::PerformUnlockingOperations() {
  for (int turn = 0; Node * priceTag : lockedPriceTags()) {
    priceTag->run(act::sequence({act::delay(++turn * kBurstSeconds), act::call([=] { onShowUnlockExp(priceTag); }),
                                 act::delay(kBurstSeconds), act::call([=] { onHideLock(priceTag); })}));
  }
}

void ChildlevelView::onShowUnlockExp(Node* priceTag) {
  const Node* badge = priceTag ? priceTag->child(tile::kTagLockBadge) : nullptr;
  if (!badge) return;
  badge->child<Particles>(tile::kTagLockSpark)->restart();
  AudioManager::getInstance()->PlayLevelCompleteFirework();
}

void ChildlevelView::onHideLock(Node* priceTag) {
  if (priceTag) priceTag->removeChild(tile::kTagLockBadge);
}

void DPChildlevelView::celebratePurchase() {
  AudioManager::getInstance()->PlayHint();
  UpdateDataInUI();
}

void DPChildlevelView::UpdateDataInUI() {
  for (Node* priceTag : lockedPriceTags()) onHideLock(priceTag);
}
