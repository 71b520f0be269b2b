// Every view of the game.

#include "core/LoadingView.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/BaseScene.h"
#include "core/views/MessagePopupView.h"
#include "core/views/ProcessingView.h"
#include "core/views/ToastMessageView.h"
#include "core/views/ViewManager.h"
#include "core/views/WaitPopupView.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Screen.h"
#include "gameplay/ChooseContinuePopupView.h"
#include "gameplay/GameLevelSubCompletedView.h"
#include "gameplay/GameView.h"
#include "generation/GameOptionsView.h"
#include "popups/ATTPopupView.h"
#include "popups/ClaimRewardPopupView.h"
#include "popups/ConsentPopupView.h"
#include "popups/DailyRewardPopupView.h"
#include "popups/FBConnectPopupView.h"
#include "popups/InviteUserPopupView.h"
#include "popups/NotificationPopupView.h"
#include "popups/OptOutPopupView.h"
#include "popups/PromoPopupView.h"
#include "popups/PromptBuyPopupView.h"
#include "popups/QuestView.h"
#include "popups/RatingPopupView.h"
#include "popups/SettingsPopupView.h"
#include "screens/ChildlevelView.h"
#include "screens/FTUELaunchView.h"
#include "screens/LaunchView.h"
#include "screens/LevelView.h"
#include "screens/SublevelView.h"

using namespace engine;

// Registers only the base layer and the loading view. The other views are built by LoadAllViews in
// the last start-up step, while this scene is already in use.
Ref<Node> ViewManager::GetLoadingScene() {
  scene = BaseScene::createScene();
  LoadLoadingView();
  return scene;
}

void ViewManager::LoadLoadingView() {
  // The base layer already has an owner, so shared_from_this joins that ownership instead of
  // starting a second count, which would destroy the layer twice. The cast is not checked at run
  // time: the layer has to be a BaseView.
  registerView(kViewBase, std::static_pointer_cast<BaseView>(BaseScene::baseLayer->shared_from_this()));
  addView<LoadingView>(kViewLoading);
  // The view has to be registered under its type before it can be switched to.
  switchView(kViewLoading);
}

// In drawing order: a later view covers an earlier one, until a popup opens and goes above them all.
void ViewManager::LoadAllViews() {
  auto* shared = GlobalSettingManager::getInstance();

  // The loading view was added earlier, so it lies beneath everything added here.
  addView<ProcessingView>(kViewProcessing);
  addView<FTUELaunchView>(kViewFTUELaunch);

  // The picture library.
  addView<LaunchView>(kViewLaunch);
  // The library is added from the top down, level, sublevel, childlevel, so that a deeper view
  // covers the one it was reached from.
  addView<LevelView>(kViewLevel);
  addView<DPLevelView>(kViewDPLevel);
  addView<SublevelView>(kViewSublevel);
  addView<DPSublevelView>(kViewDPSublevel);
  addView<ChildlevelView>(kViewChildlevel);
  addView<DPChildlevelView>(kViewDPChildlevel);

  // A puzzle, and the quests.
  addView<GameView>(kViewGame);
  addView<QuestView>(kViewQuest);
  addView<GameLevelSubCompletedView>(kViewGameCompleted);
  addView<GameOptionsView>(kViewGameOptions);

  // Popups that the wait popup covers, unless they open while it is on show.
  addView<RatingPopupView>(kViewRatingPopup);
  addView<NotificationPopupView>(kViewNotificationPopup);
  addView<ATTPopupView>(kViewATTPopup);
  addView<SettingsPopupView>(kViewSettingsPopup);
  addView<FBConnectPopupView>(kViewFBConnectPopup);
  addView<OptOutPopupView>(kViewOptOutPopup);
  addView<InviteUserPopupView>(kViewInviteUserPopup);
  addView<DailyRewardPopupView>(kViewDailyRewardPopup);
  addView<ClaimRewardPopupView>(kViewClaimRewardPopup);
  addView<PromoPopupView>(kViewPromoPopup);

  // The place of this line matters. Popups added above it are hidden behind the wait popup, while
  // the message, buy, consent and continue popups below it are drawn over it. A new popup belongs
  // on the side that suits it.
  addView<WaitPopupView>(kViewWaitPopup);
  // addView returns the view it made. This one and the next are also handed to the settings
  // manager, so they can be reached there as well as by their type.
  shared->SetCustomMessagePopup(addView<MessagePopupView>(kViewMessagePopup));
  shared->SetPromptBuyPopup(addView<PromptBuyPopupView>(kViewPromptBuyPopup));
  addView<ConsentPopupView>(kViewConsentPopup);
  addView<ChooseContinuePopupView>(kViewChooseContinuePopup);

  addOverlays();
  // Follows the overlays because they create sprites too.
  textures::forgetAll();
}

// Above every view, however the popups are raised.
void ViewManager::addOverlays() {
  // Opening a popup changes the order among the views, so the overlays rely on this z value and
  // not on being added last.
  constexpr int kOverlays = 1;
  // Both positions come from the window's size: on one of 1536 by 2048 the toast sits at (768,
  // 682.7) and the banner marker stands on the bottom edge at x = 768. The marker has opacity 0,
  // so it takes up its place without being seen.
  const Size window = screen::size();
  // The toast goes straight into the scene and not through addView, so its tag is what identifies
  // it there.
  GlobalSettingManager::getInstance()->SetSpriteToastMessage(
      scene->add(ToastMessageView::create(), {.at = window.at(0.5f, 1.0f / 3), .z = kOverlays, .tag = kViewToast}));

  // Marks where the platform lays its banner ad.
  scene->add(Sprite::create("AD1_image.png"), {.at = window.at(0.5f, 0), .anchor = anchor::kBottom, .z = kOverlays})
      ->setOpacity(0);
}
