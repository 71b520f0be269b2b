#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/Events.h"
#include "core/services/Singleton.h"
#include "core/views/BaseView.h"

// Builds the one scene with every screen and popup in it, and from then on shows and hides them. There is one current
// screen, and one popup slot, which holds the open popup on top: the last one opened, which is drawn above the others,
// takes the touches and answers the back key. A popup that closes leaves the slot to the one beneath it that is still
// open.
class ViewManager : Singleton<ViewManager> {
 public:
  static ViewManager* GetInstance() { return instance(); }

  // The scene with the loading screen on show.
  engine::Ref<engine::Node> GetLoadingScene();
  void LoadLoadingView();

  void InitializeViewsAndLoad();
  void LoadAllViews();
  void PerformSceneLoadingTasks();  // logs in by the stored login type

  // Adds the view to the scene, above all earlier ones, under this number. A null view is skipped.
  void registerView(_viewtypes type, const engine::Ref<BaseView>& view);

  // Each gives false, and changes nothing, for a type that has no view.
  bool switchView(_viewtypes type);         // also to the current screen; an open popup stays open
  bool showPopupView(_viewtypes type);      // above the open popups, which stay open beneath it
  bool showWaitPopupView(_viewtypes type);  // the same, without telling the current screen
  bool closePopupView(_viewtypes type);     // also false, and changes nothing, for a popup that is not open

  // Fill the shared message popup with the texts of these keys and open it. Nothing before it exists.
  void showMessage(const std::string& titleKey, const std::string& messageKey, bool showClose = true);
  void showNoInternetMessage(bool showClose) { showMessage("head_internetconn", "no_internetconn", showClose); }
  void showQuestion(const std::string& titleKey, const std::string& messageKey, std::function<void()> onYes,
                    std::function<void()> onNo);

  void HandleBackButton();  // closes the popup in the slot, and only with none open routes by the screen
  void OnCloseAppYes();
  void OnCloseAppNo() {}

  std::string GetScreenName(_viewtypes type) const;  // for the analytics

  _viewtypes currentViewType() const { return nCurrentViewType; }
  BaseView* popupInSlot() const { return openPopups.empty() ? nullptr : openPopups.back(); }
  BaseView* view(_viewtypes type) const;  // null when there is none

  void OnLoginSuccess(EventLoginSuccess* event);
  void OnLoginFailure(EventLoginFailure* event);
  void OnGameEnter(EventOnGameEnter* event);

 private:
  friend Singleton;
  ViewManager() = default;

  template <class View>
  View* addView(_viewtypes type) {
    const auto created = View::create();
    registerView(type, created);
    return created.get();
  }
  void addOverlays();
  void logScreen(_viewtypes type) const;

  engine::Ref<engine::Node> scene;
  BaseView* ptrCurrentView = nullptr;
  std::vector<BaseView*> openPopups;  // in drawing order
  _viewtypes nCurrentViewType = kViewBase;
  std::unordered_map<int, engine::Ref<BaseView>> registry;

  Subscription loginSucceeded_{this, &ViewManager::OnLoginSuccess};
  Subscription loginFailed_{this, &ViewManager::OnLoginFailure};
  Subscription gameEntered_{this, &ViewManager::OnGameEnter};
};
