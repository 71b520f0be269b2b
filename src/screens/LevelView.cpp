#include "screens/LevelView.h"

#include <utility>

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/PropertyManager.h"
#include "core/views/MessagePopupView.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"

using namespace engine;

namespace {
constexpr float kHeightInRow = 0.9f;
constexpr char kNextNotice[] = "next notice";
}  // namespace

void LevelView::LoadDataInUI() {
  showLevels(grid::ofCategories);
  showNotices();
}

// A start may have two notices for the one popup slot: that the save was replaced, and after it the consent. A start
// that found no room for the player's rows says so too, with the toast.
void LevelView::showNotices() {
  if (!std::exchange(bUnstoredTold, true) && !LocalDBManager::getInstance()->IsPlayerStored())
    GlobalSettingManager::getInstance()->ShowNotSavedToast();
  if (bReplacementTold || !LocalDBManager::getInstance()->WasUnreadableFileReplaced()) return askForConsentOnce();
  ViewManager::GetInstance()->showMessage("head_savereplaced", "save_replaced");
  bReplacementTold = true;
}

void LevelView::PreparePopupClose() {
  // Told only once it has been seen, so a game that ends with the notice open tells it at the next start again.
  if (bReplacementTold) LocalDBManager::getInstance()->ReplacementTold();
  if (!bReplacementTold || bConsentShown) return;
  // What the closing popup leads to, such as a message's answer, opens first.
  after(0, kNextNotice, [this] {
    const bool messageShown = GlobalSettingManager::getInstance()->GetCustomMessagePopup()->isVisible();
    if (isShown() && !messageShown && !ViewManager::GetInstance()->popupInSlot()) askForConsentOnce();
  });
}

void LevelView::showLevels(GridRule rule) {
  Menu::Items tiles;
  for (const _LevelData& level : model_.getLevelData()) tiles.push_back(AddLevelItem(level));
  grid().show(tiles, rule, kHeightInRow);
  showBalance();
  AudioManager::getInstance()->PlayMainTheme();
}

Ref<MenuItem> LevelView::AddLevelItem(const _LevelData& level) {
  const auto holder = Sprite::create("ImageHolderBorder_1.png");
  const float side = 0.88f * holder->width();
  holder->setUserData(level.levelId);
  holder->add(Sprite::create(level.icon), {.at = holder->size().centre()})->scaleToFill({side, side});
  tile::addCaption(*holder, level.name, 0.12f, 0.1f);
  mapLevelNames[level.levelId] = level.name;

  const auto item = ui::button(holder, std::bind_front(&LevelView::menuCallbackOnSelectLevel, this));
  item->setUserData(level.levelId);
  return item;
}

void LevelView::askForConsentOnce() {
  if (bConsentShown || PropertyManager::getInstance()->IsConsentAccepted()) return;
  ViewManager::GetInstance()->showPopupView(kViewConsentPopup);
  FirebaseEventsManager::LogEventOneParam("event_readyfor_play", "ready", 0);
  bConsentShown = true;
}

void LevelView::menuCallbackOnSelectLevel(Node* tile) {
  if (!tile || tile::isLocked(*tile)) return;
  controller_.triggerSublevelView(tile->userData(), mapLevelNames[tile->userData()]);
}

Ref<MenuItem> DPLevelView::AddLevelItem(const _LevelData& year) {
  const auto item = LevelView::AddLevelItem(year);
  if (!year.unlocked) tile::addLockOverlay(*item, "DPLocked_1.png", 1);
  return item;
}

void DPLevelView::onCalendarChecked(EventCalendarChecked*) {
  model_.LoadData();
  removeLocksOfUnlocked(model_.getLevelData());
}
