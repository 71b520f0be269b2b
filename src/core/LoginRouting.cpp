// The view manager's part in a login: it starts one when loading ends, and opens the game when one succeeds.

#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/AdManager.h"
#include "economy/BannerAdManager.h"
#include "economy/DailyRewardManager.h"
#include "online/LoginManager.h"
#include "online/NetworkManager.h"

void ViewManager::InitializeViewsAndLoad() {
  // The views must exist before a login starts, because events are delivered at once and
  // OnLoginSuccess switches to the level view.
  LoadAllViews();
  PerformSceneLoadingTasks();
}

void ViewManager::PerformSceneLoadingTasks() {
  const _enumClientLoginType stored = LocalDBManager::getInstance()->getLoginType();
  GlobalSettingManager::getInstance()->setFirstLogin(stored == kLoginNone);

  auto* login = LoginManager::GetInstance();
  // Only a social login depends on the network here. Without it the login is postponed, and
  // LoadingView::OnInternetAvailable later calls this method again, which reads the stored type
  // afresh.
  switch (stored) {
    case kLoginNone:
      return fireEvent(EventForceGuestLogin());
    case kLoginGuest:
      return login->startGuestLogin();
    case kLoginSocial:
      if (NetworkManager::getInstance()->GetNetworkAvailable()) return login->startSocialLogin();
      return login->postponeSocialLogin(kViewLoading);
  }
}

void ViewManager::OnLoginSuccess(EventLoginSuccess* event) {
  if (!event) return;
  AdManager::getInstance()->Initialize();
  BannerAdManager::getInstance()->Initialize();
  fireEvent(EventHideWait());
  switchView(kViewLevel);
  GlobalSettingManager::getInstance()->SetWaitForUserData(false);
  // Comes last, when the level view is up and the wait for user data is over.
  DailyRewardManager::getInstance()->Initialize();
}

void ViewManager::OnLoginFailure(EventLoginFailure* event) {
  // With a login type already set, a failure leaves the current screen in place.
  if (event && GlobalSettingManager::getInstance()->GetLoginType() == kLoginNone) switchView(kViewFTUELaunch);
}

void ViewManager::OnGameEnter(EventOnGameEnter* event) {
  if (event) switchView(kViewFTUELaunch);
}
