/*
 * Drives the start-up as a chain of timers: a step runs, moves the bar and books the next one,
 * until the table is used up. LoadDataInUI begins the chain, and it runs only while the loading
 * state is pending; the last step sets that state to idle. From then on the view reacts to events
 * alone, for a guest's daily tasks and for a login held up by a lost connection.
 */
#include "core/LoadingView.h"

#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "core/views/CustomSlider.h"
#include "core/views/ViewManager.h"
#include "online/NetworkManager.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kLogoDrop{.mid = 0, .sd = 0, .hd = 0, .ssd = 0.075f};  // of the window's height
constexpr int kPercentPerStep = 10;

bool loadingIsPending() { return LoadingManager::GetInstance()->GetLoadingState() == kLoadingPending; }

}  // namespace

bool LoadingView::init() {
  if (!BaseView::init()) return false;

  // On a window 2436 high, the SSD set puts the logo's top at 2436 * 0.925 = 2253.3, less the
  // height of the settings button. The other sets subtract only the button.
  const float logoTop = height() * (1 - kLogoDrop.current()) - Sprite::measure("SettingsButton.png").height;
  add(Sprite::create("AppLogo.png"), {.at = Vec2{width() / 2, logoTop}, .anchor = anchor::kTop});

  ptrProgressBar =
      add(Slider::create("SublevelCompleteOuter.png", "SublevelCompleteInner.png"), {.at = size().at(0.5f, 1.0f / 3)});
  CustomSlider::SetInnerColor(*ptrProgressBar, CustomSlider::kProgressColor);

  setVisible(false);
  return true;
}

void LoadingView::LoadDataInUI() {
  after(0.1f, "start", [this] { OnPerformLoadingTasks(); });
}

void LoadingView::OnPerformLoadingTasks() {
  // Keeps the steps from running a second time if this is called after start-up.
  if (!loadingIsPending()) return;
  nStepsDone = 0;
  ptrProgressBar->setPercent(0);
  scheduleNextStep();
}

void LoadingView::scheduleNextStep() {
  after(0, "step", [this] { PerformInitLoadingTasks(); });
}

void LoadingView::PerformInitLoadingTasks() {
  static constexpr void (*kSteps[])() = {
      PerformInitLoadingTask1, PerformInitLoadingTask2, PerformInitLoadingTask3,
      PerformInitLoadingTask4, PerformInitLoadingTask5, PerformInitLoadingTask6,
      PerformInitLoadingTask7, PerformInitLoadingTask8, PerformInitLoadingTask9,
  };
  // The first call runs entry 0 and shows 10 percent. The ninth runs entry 8, leaves the bar at 90
  // and books nothing more.
  kSteps[nStepsDone++]();
  ptrProgressBar->setPercent(nStepsDone * kPercentPerStep);
  if (nStepsDone < std::ssize(kSteps)) scheduleNextStep();
}

// On the next frame, so that the wait popup is drawn first.
void LoadingView::OnDoDailyTasks(EventGuestPerformDailyTasks*) {
  // The start-up does these tasks itself, once the balances are loaded and the reward has a popup to come in.
  if (!loadingIsPending()) after(0, "daily tasks", OnTriggerDailyTasks);
}

void LoadingView::OnTriggerDailyTasks() {
  PerformDailyTasks();
  fireEvent(EventHideWait());
}

void LoadingView::OnInternetAvailable(EventInternetAvailable*) {
  auto* settings = GlobalSettingManager::getInstance();
  if (!NetworkManager::getInstance()->GetNetworkAvailable() || !settings->GetShowNoInternet()) return;

  ViewManager::GetInstance()->closePopupView(kViewMessagePopup);
  // Cleared before the login restarts, so a repeated event finds the flag off and starts no second
  // login unless something has set it again.
  settings->SetShowNoInternet(false);
  ViewManager::GetInstance()->PerformSceneLoadingTasks();
}
