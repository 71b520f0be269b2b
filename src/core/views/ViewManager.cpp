/*
 * Keeps every registered view under its type number and decides which are shown. Switching screens
 * goes through switchView; opening popups maintains `openPopups`, whose last entry is the slot,
 * and HandleBackButton looks there before it looks at the screen. A view has to be registered
 * before it can be shown, and a screen has to be current before showPopupView or closePopupView
 * finds its popup, because both then call that screen.
 */
#include "core/views/ViewManager.h"

#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/MessagePopupView.h"
#include "engine/app/Application.h"

void ViewManager::registerView(_viewtypes type, const engine::Ref<BaseView>& view) {
  if (!view) return;
  // A view that already has a parent keeps its place in the scene and only gets its registry
  // entry.
  if (!view->parent()) scene->add(view, {.tag = type});
  registry[type] = view;
}

BaseView* ViewManager::view(_viewtypes type) const {
  const auto found = registry.find(type);
  return found == registry.end() ? nullptr : found->second.get();
}

bool ViewManager::switchView(_viewtypes type) {
  BaseView* target = view(type);
  if (!target) return false;

  // The old screen cleans up before the new one initializes, so switching to the current screen
  // restarts it. During both calls currentViewType() still gives the old type.
  if (ptrCurrentView) ptrCurrentView->Cleanup();
  target->Initialize();
  logScreen(type);
  nCurrentViewType = type;
  ptrCurrentView = target;
  return true;
}

bool ViewManager::showPopupView(_viewtypes type) {
  if (view(type)) ptrCurrentView->PreparePopupOpen();
  return showWaitPopupView(type);
}

bool ViewManager::showWaitPopupView(_viewtypes type) {
  BaseView* popup = view(type);
  if (!popup) return false;

  // A popup opened again moves to the end of the list instead of being listed twice.
  std::erase(openPopups, popup);
  openPopups.push_back(popup);
  popup->raise();
  popup->Initialize();
  return true;
}

bool ViewManager::closePopupView(_viewtypes type) {
  BaseView* popup = view(type);
  if (!popup || std::erase(openPopups, popup) == 0) return false;

  popup->Cleanup();
  ptrCurrentView->PreparePopupClose();
  return true;
}

void ViewManager::showMessage(const std::string& titleKey, const std::string& messageKey, bool showClose) {
  if (auto* popup = GlobalSettingManager::getInstance()->GetCustomMessagePopup()) {
    popup->SetParams(localized(titleKey), localized(messageKey), showClose);
    showPopupView(kViewMessagePopup);
  }
}

void ViewManager::showQuestion(const std::string& titleKey, const std::string& messageKey, std::function<void()> onYes,
                               std::function<void()> onNo) {
  if (auto* popup = GlobalSettingManager::getInstance()->GetCustomMessagePopup()) {
    popup->SetParams(localized(titleKey), localized(messageKey), true, std::move(onYes), std::move(onNo));
    showPopupView(kViewMessagePopup);
  }
}

void ViewManager::HandleBackButton() {
  AudioManager::getInstance()->PlayClick1();
  // The popup uses up the key press, so the screen beneath stays as it is until the next one.
  if (BaseView* popup = popupInSlot()) return popup->ClosePopup();

  switch (nCurrentViewType) {
    case kViewFTUELaunch:
    case kViewLaunch:
    case kViewLevel:
    case kViewDPLevel:
      showQuestion(
          "close_app", "close_appyesno", [this] { OnCloseAppYes(); }, [this] { OnCloseAppNo(); });
      break;
    case kViewSublevel:
    case kViewChildlevel:
    case kViewGame:
    case kViewGameOptions:
      switchView(kViewLevel);
      break;
    case kViewDPSublevel:
    case kViewDPChildlevel:
      switchView(kViewDPLevel);
      break;
    default:
      break;
  }
}

void ViewManager::OnCloseAppYes() { engine::app::quit(); }
