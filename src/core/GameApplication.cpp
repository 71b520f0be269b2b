/*
 * Sets the game up at launch and steers it through background and foreground. `onLaunch` opens the
 * window, picks the images for the screen's shape, and shows the loading scene. After that the two
 * state handlers stop and restart animation and sound, and `onForeground` also decides whether a
 * return counts as a new visit.
 */
#include "core/GameApplication.h"

#include "android/General.h"
#include "android/Notifications.h"
#include "core/GameManager.h"
#include "core/LoadingView.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"

using namespace engine;

namespace {

// One screen class: the settings method that selects it, kept as a member pointer, and the folders
// searched for its images.
struct ImageSet {
  void (GlobalSettingManager::*choose)();
  std::vector<std::string> folders;
};

const PerResolution<ImageSet> kImageSets{
    .mid = {&GlobalSettingManager::SetMidRes, {"common", "msd"}},
    .sd = {&GlobalSettingManager::SetSDRes, {"common", "ssdsd", "sd"}},
    .hd = {&GlobalSettingManager::SetHDRes, {"common", "hd"}},
    .ssd = {&GlobalSettingManager::SetSSDRes, {"common", "ssdsd", "ssd"}},
};

void onKeyReleased(input::Key key) {
  if (key == input::Key::kBack) ViewManager::GetInstance()->HandleBackButton();
}

}  // namespace

ResolutionSet resolutionSetFor(Size frame) {
  const float aspect = frame.width / frame.height;
  // Tested from the widest shape down, the first match winning, so the thresholds must fall in
  // this order. A frame below all of them gets `kSSD`.
  if (aspect >= scrAspectHd) return ResolutionSet::kHD;
  if (aspect >= scrAspectAndHd) return ResolutionSet::kSD;
  return aspect >= scrAspectMsd ? ResolutionSet::kMid : ResolutionSet::kSSD;
}

GameApplication::~GameApplication() { audio::shutDown(); }

bool GameApplication::onLaunch() {
  if (!window::isOpen() && !window::open("tarnwhistle")) return false;
  app::setFrameInterval(1.0 / 60);

  auto* settings = GlobalSettingManager::getInstance();
  settings->SetOSVersion(General::GetOSVersion());
  settings->SetAndroid();
  // Comes before the loading scene is asked for, so the design size and search folders are already
  // set by then.
  StartAssetLoading(screen::frameSize());
  input::addKeyReleaseListener(onKeyReleased);

  settings->SetLoginType(kLoginNone);
  LoadingManager::GetInstance()->SetLoadingState(kLoadingPending);
  stage::setScene(ViewManager::GetInstance()->GetLoadingScene());
  // Last, so that the splash screen covers the start until a scene has been set.
  General::HideSplashScreen();
  return true;
}

void GameApplication::StartAssetLoading(Size frame) {
  const ResolutionSet set = resolutionSetFor(frame);
  auto* settings = GlobalSettingManager::getInstance();
  (settings->*kImageSets.at(set).choose)();
  screen::setDesignSize(kDesignSize.at(set));
  files::setSearchFolders(kImageSets.at(set).folders);
  settings->SetImageResPath();
}

void GameApplication::onBackground() {
  app::stopAnimation();
  audio::pauseMusic();
  audio::stopAllEffects();
}

void GameApplication::onForeground() {
  app::startAnimation();

  // Coming back from an ad or from a social network's login page is no new visit.
  auto* settings = GlobalSettingManager::getInstance();
  // Read once, before the flag is cleared at the end. An ad thus excuses a single return: the
  // first one skips `OnGameEnter`, and the next counts again unless an ad has set the flag anew.
  // The login flag is left alone here.
  const bool afterAd = settings->GetIsAdPlayed();
  if (!afterAd && !settings->GetFBLogin()) GameManager::getInstance()->OnGameEnter();

  audio::resumeMusic();
  audio::resumeAllEffects();

  // The answer is not used here; the call is made because it stores the launch type in
  // Notifications.
  if (!afterAd && !settings->GetFBLogin()) Notifications::GetLaunchNotificationType();
  settings->SetIsAdPlayed(false);
}
