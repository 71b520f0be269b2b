/*
 * Shows the unfinished games as tiles with their progress and opens the one that is tapped.
 * Loading refreshes the model's list first, and the row methods then read that kept list, with the
 * row number as the link between tile and game. A tap sends the chosen picture out as an event and
 * switches to the game options.
 */
#include "screens/LaunchView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Format.h"
#include "online/LoginManager.h"

using namespace engine;

LaunchView::LaunchView()
    : ThumbnailView({.className = "LaunchView",
                     .gridRule = grid::ofGamesInProgress,
                     .archiveRule = archiveOfPictures,
                     .thumbnailTag = tile::kTagThumbnail,
                     .logsArrival = false}) {}

void LaunchView::LoadDataInUI() {
  showBalance();
  // The reload must come before the base class builds the tiles, since the row methods ask for the
  // list without reloading and would show old games.
  model_.getPendingGamesData(true);
  ThumbnailView::LoadDataInUI();
}

void LaunchView::recordArrival(int sublevelId) {
  LocalDBManager::getInstance()->setChildleveIconLocalPath(sublevelId, false);
}

void LaunchView::fillPriceTag(Sprite& priceTag, int row) {
  // The doubled sign prints a single one, so 40 points read "40 %".
  priceTag.add(Label::create(format("%d %%", game(row).pointsWon), ui::outlined(0.5f * priceTag.height(), 2)),
               {.at = priceTag.size().centre(), .z = 2});
}

void LaunchView::menuCallbackOnSelectChildLevel(Node* tile) {
  // The tile's user data is its row, and game() does not check the index, so a missing tile is
  // turned away here.
  if (!tile || !hasTile(tile->userData())) return;
  const _ChildlevelData& picked = game(tile->userData());
  // The picture is announced before the switch, so that the options screen opens for the one just
  // picked.
  fireEvent(
      EventSwitchChildLevel(picked.sublevelId, picked.childlevelId, picked.image, picked.imageURL, kGameModeRegular));
  switchTo(kViewGameOptions);
}

void LaunchView::menuCallbackOnMoreApps(Node*) { ViewManager::GetInstance()->showPopupView(kViewPromoPopup); }

void LaunchView::menuCallbackOnPlaywithFriends(Node* sender) {
  AudioManager::getInstance()->PlayClick1();
  // Inviting friends needs a social login; a guest gets the connect popup instead.
  if (GlobalSettingManager::getInstance()->GetLoginType() != kLoginSocial) return menuCallbackFBConnect(sender);
  LoginManager::GetInstance()->InviteFriends();
}

void LaunchView::menuCallbackShowSettings(Node*) { AudioManager::getInstance()->PlayClick1(); }

void LaunchView::menuCallbackFBConnect(Node*) { ViewManager::GetInstance()->showPopupView(kViewFBConnectPopup); }

void LaunchView::menuCallbackQuestView(Node*) {
  switchTo(kViewQuest);
  FirebaseEventsManager::LogEventTwoParam("event_open_screen", "LaunchView", "QuestView", kViewQuest, 0);
}

void LaunchView::PlayPopupSound() { AudioManager::getInstance()->PlayPopupItem(); }
