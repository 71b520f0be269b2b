/*
 * Runs the play screen from loading a game to leaving it. LoadGameView gives the model's record to
 * the tray (a GameGrid) and the board (a TileRack) and resets the tools, after which LoadDataInUI
 * starts the tray's updates and the sounds. A completed board starts the celebration, and the end
 * of that fires the event that the level is completed. UnLoadUITasks winds everything down again
 * and empties both halves.
 */
#include "gameplay/GameView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/PropertyManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/AdManager.h"
#include "economy/BannerAdManager.h"
#include "economy/RatingManager.h"
#include "engine/graphics/Capture.h"
#include "gameplay/Celebration.h"
#include "gameplay/GameGrid.h"
#include "gameplay/ScreenshotHelper.h"
#include "gameplay/TileRack.h"

namespace {

constexpr float kRatingPromptDelay = 1;
constexpr char kRatingTimer[] = "rating";

}  // namespace

// The && stops at the first false, so the tray is cleaned only when the board reports success.
bool GameView::CleanGameView() { return ptrBoard->CleanTileRack() && ptrTray->CleanGameGrid(); }

bool GameView::LoadGameView() {
  ptrTray->LoadGameGrid(model_.getGameData(), model_.IsExistingGame());
  ptrBoard->LoadTileRack(model_.getGameData(), model_.IsExistingGame());
  FirebaseEventsManager::LogLevelBegin(std::to_string(model_.GetPuzzleSaveId()), model_.GetChildlevelAlreadyPlayed(),
                                       false);
  // The last game may have been left through menuCallbackOnBack, which sets the busy flag and does
  // not clear it.
  ResetIAPProcessingFlags(false);
  tools = {};
  // Resetting the struct changes nothing on screen until this call passes the values to the nodes.
  applyTools();
  return true;
}

void GameView::Initialize() {
  BaseView::Initialize();
  ptrTray->PauseResumeEventLoop(false);
  ptrBoard->PauseResumeEventLoop(false);
}

void GameView::LoadDataInUI() {
  RatingManager* rating = RatingManager::GetInstance();
  if (rating->IsRatingCheckRequired() && rating->IsRatingShow()) {
    // The timer has a name so that UnLoadUITasks can cancel it. Its callback uses this view.
    after(kRatingPromptDelay, kRatingTimer, [this] { OnShowRatingPopup(); });
  }
  ptrTray->StartStopScheduleUpdates(true);
  fireEvent(EventHideWait());
  AudioManager::getInstance()->PlayPuzzleTheme(model_.GetPlayingChildlevel());
  AudioManager::getInstance()->PlayLevelStart();
  ShowInterstitAdIfPresent();
}

void GameView::UpdateDataInUI() {
  showHintCount();
  updateBanner();
}

void GameView::Cleanup() {
  BaseView::Cleanup();
  ptrTray->PauseResumeEventLoop(true);
  ptrBoard->PauseResumeEventLoop(true);
}

// The order matters: the board must be asked whether it is complete before CleanGameView empties
// it.
void GameView::UnLoadUITasks() {
  // The back key can cut the celebration short. The picture is finished all the same, and is paid for now.
  if (ptrBoard->isComplete()) controller_.settleGame();
  // The prompt belongs over the puzzle. Left unshown, it stays due for the next one.
  cancelTimer(kRatingTimer);
  ptrCelebration->stop();
  ptrTray->StartStopScheduleUpdates(false);
  CleanGameView();
  GlobalSettingManager::getInstance()->PerformPuzzleColorMapCleanup();
  // Textures go last, after the pieces that are drawn with them.
  engine::textures::forgetAll();
}

// The button handlers use this as their guard, so the guarded tools stop answering once there is
// nothing left to reveal, as during the celebration.
bool GameView::isRunning() const { return ptrBoard->CanRevealMorePuzzlePieces(); }

// The state is kept twice, here for the buttons and in the settings for code outside this view, so
// both are set together.
void GameView::ResetIAPProcessingFlags(bool busy) {
  bBusy = busy;
  GlobalSettingManager::getInstance()->SetProcessingIAPArrow(busy);
}

void GameView::showHintCount() {
  // If the player's details can't be read, the label keeps its last text.
  if (_UserDetails player; LocalDBManager::getInstance()->getUserDetails(player)) {
    ptrHintCount->setText(std::to_string(player.hints));
  }
}

void GameView::updateBanner() {
  const GlobalSettingManager* settings = GlobalSettingManager::getInstance();
  BannerAdManager* banner = BannerAdManager::getInstance();
  // All four conditions must hold. As any failure hides the banner, calling this again is enough
  // to remove one that is no longer wanted.
  if (settings->IsAdsEnabled() && !LocalDBManager::getInstance()->IsFirstInstall() && banner->IsAdAvailable() &&
      settings->GetATTInited()) {
    banner->ShowAd();
  } else {
    banner->HideAd();
  }
}

void GameView::ShowInterstitAdIfPresent() {
  AdManager* ads = AdManager::getInstance();
  if (GlobalSettingManager::getInstance()->IsAdsEnabled() && ads->IsAdInterAvailable())
    ads->PlayAd(kAdInterstitial, false);
}

void GameView::OnShowRatingPopup() {
  ViewManager::GetInstance()->showPopupView(kViewRatingPopup);
  RatingManager::GetInstance()->RatingShownForCurrentDays();
}

void GameView::OnGameGridComplete(EventGameGridComplete*) {
  AudioManager::getInstance()->PlayLevelEnd();
  // The completed event waits for the end of the celebration. If the player leaves sooner,
  // UnLoadUITasks settles the game instead.
  ptrCelebration->start([this] { onStopConfetti(); });
}

void GameView::onStopConfetti() {
  ptrCelebration->stop();
  OnPlayLevelDone();
}

void GameView::OnPlayLevelDone() { fireEvent(EventGamelevelCompleted()); }

void GameView::onTakeScreenshot() {
  const std::string path = ScreenshotHelper::claimFileName();
  // Without a file name there is neither a capture nor a toast.
  if (path.empty()) return;
  engine::captureScreen().savePng(path);
  GlobalSettingManager::getInstance()->EnableToastMessage(true);
}

void GameView::OnGameLevelCompleteFound() {
  after(0.5f, "appreciation", [this] { ShowWordFoundAppreciation(); });
}

void GameView::OnPlayLevelDoneMessage() { AudioManager::getInstance()->PlayLevelDoneMessage(); }
void GameView::onPlayMoveBonusVault() { AudioManager::getInstance()->PlayAlreadyFoundBonusWord(); }

void GameView::OnShowNotificationEnablePopup() {
  PropertyManager::getInstance()->SetNotificationPopupShown();
  ViewManager::GetInstance()->showPopupView(kViewNotificationPopup);
}

void GameView::OnShowATTForiOS() { ViewManager::GetInstance()->showPopupView(kViewATTPopup); }
