/*
 * Shows a turning hourglass, a message and running dots while the game waits. The show event sets
 * the text and starts a half-second timer before it opens the popup through ViewManager; the hide
 * event cancels the timer and then closes the popup.
 */
#include "core/views/WaitPopupView.h"

#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"

using namespace engine;

namespace {
constexpr char kWaitTimer[] = "wait";
constexpr int kMostDots = 3;
}  // namespace

bool WaitPopupView::init() {
  if (!BasePopupView::init()) return false;
  showCloseButton(false);
  ptrHourglass = frame()->add(Sprite::create("Hourglass1.png"), {.at = frameSize().centre()});

  const TextStyle style = ui::bold(ui::brown(frameSize().width * 0.1f));
  ptrMessage = frame()->add(Label::create(localized("loading_fb_message"), style));
  ptrMessage->setPosition({frameSize().width / 2, ptrMessage->height()});
  // Anchored by its left end at the message's right edge, so the text does not shift as the number
  // of dots changes.
  ptrDots = frame()->add(Label::create("...", style),
                         {.at = ptrMessage->position() + ptrMessage->size().at(0.5f, 0), .anchor = anchor::kLeft});
  return true;
}

void WaitPopupView::OnShowWaitPopup(EventShowWait*) {
  OnShowWaitTasks();
  ViewManager::GetInstance()->showWaitPopupView(kViewWaitPopup);
}

void WaitPopupView::OnHideWaitPopup(EventHideWait*) {
  OnHideWaitTasks();
  ViewManager::GetInstance()->closePopupView(kViewWaitPopup);
}

void WaitPopupView::OnShowWaitTasks() {
  const bool social = GlobalSettingManager::getInstance()->GetLoginType() == kLoginSocial;
  ptrMessage->setText(localized(social ? "loading_fb_message" : "loading_message"));
  every(0.5f, kWaitTimer, [this] { onPeriodicWaitloop(); });
}

void WaitPopupView::OnHideWaitTasks() { cancelTimer(kWaitTimer); }

void WaitPopupView::onPeriodicWaitloop() {
  // Half a turn takes 0.25 of the 0.5 seconds between steps, so the hourglass rests before it
  // turns again.
  ptrHourglass->run(act::rotateBy(0.25f, 180));
  ptrDots->setText(std::string(nNextDots, '.'));
  // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
  nNextDots = nNextDots % kMostDots + 1;
}
