/*
 * Shows the quests in a scrolling column under a header bar. init adds the header first, because
 * the list is placed from the header's bounds, and leaves the view hidden; LoadDataInUI then fills
 * the list from QuestManager and refreshes the coins. Claiming a reward hands the quest's id to
 * GlobalSettingManager and moves to the launch view with the claim popup. ScrollToGivenLevel
 * relies on the count kept by fillList, so it does nothing before the first fill.
 */
#include "popups/QuestView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "core/views/HeaderBar.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "economy/QuestManager.h"
#include "popups/GiftPopupView.h"
#include "popups/QuestTile.h"

using namespace engine;

namespace {

constexpr float kTileGap = 10;

// In tile heights.
constexpr PerResolution<float> kRoomAbove{.mid = 0, .sd = 0, .hd = 0, .ssd = 0.25f};
constexpr PerResolution<float> kRoomAround{.mid = 1, .sd = 1, .hd = 1, .ssd = 3};

constexpr PerResolution<float> kScrollLead{.mid = 0, .sd = 0, .hd = 0, .ssd = 0.01f};

}  // namespace

std::string QuestView::GetRewardSpriteName(_enumEconomyType kind) { return GiftPopupView::pictureOf(kind); }

bool QuestView::init() {
  if (!BaseView::init()) return false;
  ptrHeader = add(HeaderBar::create({
      .buttons = HeaderBar::backAndSettings(std::bind_front(&QuestView::menuCallbackOnBack, this),
                                            std::bind_front(&QuestView::menuCallbackSettings, this)),
      .reservedButtonWidths = 3,
      .belowTopOffset = false,
  }));
  addList();
  setVisible(false);
  return true;
}

// The list's window reaches up to the header, so that tiles leave under the bar and not in mid-air.
void QuestView::addList() {
  // The tiles start `drop` below the screen's top, and the window's lower edge lies as far below
  // the screen's bottom. With a height of 1000, a drop of 300 and the header's edge at 900,
  // fTopMargin is 900 - 700 = 200 and the window is 1200 tall, from 900 down to -300.
  const bool lowResolution =
      currentResolutionSet() == ResolutionSet::kMid && GlobalSettingManager::getInstance()->IsAndroidLowResDevice();
  const float drop = (lowResolution ? 4 : 3) * Sprite::measure("BackButton.png").height + 2 * ui::topOffset();
  const float top = ptrHeader->bounds().y;
  fTopMargin = top - (height() - drop);
  ptrList =
      add(ScrollView::create({width(), height() + fTopMargin}), {.at = Vec2{width() / 2, top}, .anchor = anchor::kTop});
}

void QuestView::LoadDataInUI() {
  fillList();
  ptrHeader->showStoredCoins();
}

void QuestView::fillList() {
  Menu::Items tiles;
  for (const auto& [id, quest] : QuestManager::getInstance()->GetAllQuests()) AddLevelItem(quest, tiles);
  // Without quests the former tiles and nQuestCount stay as they are.
  if (tiles.empty()) return;
  nQuestCount = static_cast<int>(tiles.size());

  const float tile = tiles.front()->height();
  const float column = nQuestCount * 1.03f * tile;
  Node* content = ptrList->content();
  content->removeAllChildren();
  // The column counts 1.03 tile heights a quest, so 20 tiles of 100 make 2060. The content's
  // height must be set before the menu is placed, since the menu's position is measured down from
  // content->height().
  ptrList->setContentHeight(fTopMargin + column + kRoomAround.current() * tile);

  const auto menu = CustomMenu::createWithArraySpecial(tiles);
  menu->alignVertically(kTileGap);
  content->add(menu,
               {.at = Vec2{width() / 2, content->height() - fTopMargin - column / 2 - kRoomAbove.current() * tile}});
}

void QuestView::AddLevelItem(const _QuestData& quest, Menu::Items& tiles) {
  tiles.push_back(MenuItem::create(QuestTile::create(quest, std::bind_front(&QuestView::OnRewardClaim, this))));
  tiles.back()->setUserData(quest.id);
}

void QuestView::ScrollToGivenLevel(int level) {
  if (level <= 0 || nQuestCount == 0) return;
  // With no lead and 10 quests, level 1 scrolls to 1 percent, level 5 to 45 and level 10 to 100.
  const float count = static_cast<float>(nQuestCount);
  ptrList->jumpToPercent((level - (1 - level / count - kScrollLead.current() * level)) / count * 100);
}

void QuestView::OnRewardClaim(Node* sender, TouchPhase phase) {
  if (phase != TouchPhase::kEnded) return;
  AudioManager::getInstance()->PlayClick1();
  const int id = sender->userData();
  if (id < 1) return;

  FirebaseEventsManager::LogEventOneParam("event_quest_reward_claim", "claim", id);
  GlobalSettingManager::getInstance()->SetRewardClaimQuestId(id);
  ViewManager::GetInstance()->switchView(kViewLaunch);
  ViewManager::GetInstance()->showPopupView(kViewClaimRewardPopup);
}

void QuestView::OnEconomyChanged(EventEconomyChanged*) { ptrHeader->showStoredCoins(); }

void QuestView::menuCallbackOnBack(Node*) { ViewManager::GetInstance()->switchView(kViewLaunch); }

void QuestView::menuCallbackSettings(Node*) { ViewManager::GetInstance()->showPopupView(kViewSettingsPopup); }

void QuestView::menuCallbackRightNav(Node*) { ViewManager::GetInstance()->switchView(kViewSublevel); }
