/*
 * Counts launches from a stored stage and count, and writes both back. Initialize skips the launch
 * for a social login, a start from a notification or when no stored data is found.
 */
#include "online/FBConnectManager.h"

#include <algorithm>

#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"

namespace {
constexpr int kLastStage = 3;
}

void FBConnectManager::Initialize() {
  const auto* settings = GlobalSettingManager::getInstance();
  if (settings->GetLoginType() == kLoginSocial || settings->IsNotificationLaunch()) return;

  int stage = 0;
  int launchesLeft = 0;
  if (LocalDBManager::getInstance()->getSurfaceData(kSurfaceSocialConnect, stage, launchesLeft)) {
    ProcessFBConnectData(stage, launchesLeft);
  }
}

void FBConnectManager::ProcessFBConnectData(int stage, int launchesLeft) {
  const bool counting = stage >= 1 && stage <= kLastStage;
  // With stage 1 and 1 launch left, the popup shows and (2, 2) is stored; two launches later it
  // shows again and stores (3, 3), where the stage stays. Other stages are written back uncounted.
  if (counting && --launchesLeft == 0) {
    ViewManager::GetInstance()->showPopupView(kViewFBConnectPopup);
    stage = std::min(stage + 1, kLastStage);
    launchesLeft = stage;
  }
  LocalDBManager* database = LocalDBManager::getInstance();
  database->storeHarmless("the social-connect invitation comes a launch later, or once more",
                          [&] { return database->setSurfaceData(kSurfaceSocialConnect, stage, launchesLeft); });
}
