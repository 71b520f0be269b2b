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
#include "gameplay/GameView.h"
#include "generation/GameOptionsView.h"
#include "screens/FTUELaunchView.h"

using namespace engine;

Ref<Node> ViewManager::GetLoadingScene() {
  scene = BaseScene::createScene();
  LoadLoadingView();
  return scene;
}

void ViewManager::LoadLoadingView() {
  registerView(kViewBase, std::static_pointer_cast<BaseView>(BaseScene::baseLayer->shared_from_this()));
  addView<LoadingView>(kViewLoading);
  switchView(kViewLoading);
}

// In drawing order: a later view covers an earlier one.
void ViewManager::LoadAllViews() {
  auto* shared = GlobalSettingManager::getInstance();

  addView<ProcessingView>(kViewProcessing);
  addView<FTUELaunchView>(kViewFTUELaunch);

  // The picture library.

  // A puzzle, and the quests.
  addView<GameView>(kViewGame);
  addView<GameOptionsView>(kViewGameOptions);

  // Popups that the wait popup covers.

  addView<WaitPopupView>(kViewWaitPopup);
  shared->SetCustomMessagePopup(addView<MessagePopupView>(kViewMessagePopup));
  addView<ChooseContinuePopupView>(kViewChooseContinuePopup);

  addOverlays();
  textures::forgetAll();
}

void ViewManager::addOverlays() {
  const Size window = screen::size();
  GlobalSettingManager::getInstance()->SetSpriteToastMessage(
      scene->add(ToastMessageView::create(), {.at = window.at(0.5f, 1.0f / 3), .tag = kViewToast}));

  // Marks where the platform lays its banner ad.
  scene->add(Sprite::create("AD1_image.png"), {.at = window.at(0.5f, 0), .anchor = anchor::kBottom})->setOpacity(0);
}
