/*
 * Turns a view type into the screen name reported to Firebase, using a table built on the first
 * call. A type that is not in the table, such as kViewLoading or kViewQuest, is reported as
 * "empty".
 */
#include <map>

#include "android/FirebaseEventsManager.h"
#include "core/views/ViewManager.h"

std::string ViewManager::GetScreenName(_viewtypes type) const {
  // The strings are reporting names and need not match the classes: kViewGameCompleted holds a
  // GameLevelSubCompletedView but is reported as LevelSublevelCompleteView.
  static const std::map<_viewtypes, const char*> names = {
      {kViewBase, "BaseView"},
      {kViewProcessing, "ProcessingView"},
      {kViewSurfaceDialog, "SurfaceDialogView"},
      {kViewFTUELaunch, "FTUELaunchView"},
      {kViewLaunch, "LaunchView"},
      {kViewSettings, "SettingsView"},
      {kViewLevel, "LevelView"},
      {kViewSublevel, "SublevelView"},
      {kViewGame, "GameView"},
      {kViewGameCompleted, "LevelSublevelCompleteView"},
      {kViewWaitPopup, "WaitPopupView"},
      {kViewSettingsPopup, "SettingsPopupView"},
      {kViewFBConnectPopup, "FBConnectPopupView"},
      {kViewInviteUserPopup, "InviteUserPopupView"},
      {kViewDailyRewardPopup, "DailyRewardPopupView"},
      {kViewOptOutPopup, "OptOutPopupView"},
      {kViewMessagePopup, "MessagePopupView"},
      {kViewToast, "ToastMessageView"},
  };
  const auto found = names.find(type);
  return found == names.end() ? "empty" : found->second;
}

void ViewManager::logScreen(_viewtypes type) const { FirebaseEventsManager::LogScreenName(GetScreenName(type)); }
