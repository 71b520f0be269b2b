// What the loading screen does. No step stops the chain: there is no error screen to show instead.

#include "android/AdsAdMobManager.h"
#include "android/FirebaseEventsManager.h"
#include "android/Notifications.h"
#include "core/GameManager.h"
#include "core/LoadingView.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/DailyPuzzleManager.h"
#include "economy/DailyRewardManager.h"
#include "economy/RatingManager.h"
#include "gameplay/MoveoutHelper.h"
#include "generation/GeneratePuzzleHelper.h"
#include "generation/PuzzlePieceMappings.h"

void LoadingView::PerformInitLoadingTask1() { PuzzlePieceMappings::getIntance()->Init(); }

// The database has to be opened this early because later steps read it: step 7 the user's id, step
// 8 the user's details, and step 9 the stored login type.
void LoadingView::PerformInitLoadingTask2() {
  GameManager::getInstance()->InitializeStep1();
  GeneratePuzzleHelper::getInstance()->Initialize();
}

// This group is empty, but the step still takes its turn and moves the bar by a tenth.
void LoadingView::PerformInitLoadingTask3() { GameManager::getInstance()->InitializeStep2(); }

void LoadingView::PerformInitLoadingTask4() { GameManager::getInstance()->InitializeStep3(); }

void LoadingView::PerformInitLoadingTask5() { GameManager::getInstance()->InitializeStep4(); }

void LoadingView::PerformInitLoadingTask6() { GameManager::getInstance()->InitializeStep5(); }

void LoadingView::PerformInitLoadingTask7() {
  FirebaseEventsManager::Init(LocalDBManager::getInstance()->getUserGuid());
  MoveoutHelper::getInstance()->Initialize();
}

// The stored flag is a number, and anything but 0 turns ads on. The setting is made before the ad
// manager starts.
void LoadingView::PerformInitLoadingTask8() {
  _UserDetails player;
  LocalDBManager::getInstance()->getUserDetails(player);
  GlobalSettingManager::getInstance()->SetAdsEnabled(player.adsEnabled != 0);
  AdsAdMobManager::Init(LocalDBManager::getInstance()->getUserGuid());
}

void LoadingView::PerformInitLoadingTask9() {
  ViewManager::GetInstance()->InitializeViewsAndLoad();
  RatingManager::GetInstance()->Initialize();
  // Set only after the views exist and the login has been started. Until then OnDoDailyTasks
  // ignores a returning guest.
  LoadingManager::GetInstance()->SetLoadingState(kLoadingIdle);
  Notifications::GetLaunchNotificationType();
}

// Serves a guest who comes back later. At start-up the same two calls are made apart: the puzzles
// in step 6, the reward in ViewManager::OnLoginSuccess.
void LoadingView::PerformDailyTasks() {
  DailyRewardManager::getInstance()->Initialize();
  DailyPuzzleManager::getInstance()->Initialize();
}
