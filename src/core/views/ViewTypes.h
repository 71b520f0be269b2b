#pragma once

// A view's number: its tag in the scene and its key in the view manager.
enum _viewtypes : int {
  kViewBase = 10,
  kViewLoading = 11,
  kViewProcessing = 12,
  kViewSurfaceDialog = 13,  // only a name for the analytics
  kViewFTUELaunch = 14,
  kViewLaunch = 15,
  kViewSettings = 16,  // only a name for the analytics
  kViewLevel = 17,
  kViewDPLevel = 18,
  kViewSublevel = 19,
  kViewDPSublevel = 20,
  kViewChildlevel = 21,
  kViewDPChildlevel = 22,
  kViewGame = 23,
  kViewQuest = 24,
  kViewGameOptions = 25,
  kViewGameCompleted = 26,
  kViewRatingPopup = 27,
  kViewNotificationPopup = 28,
  kViewATTPopup = 29,
  kViewWaitPopup = 31,
  kViewSettingsPopup = 32,
  kViewFBConnectPopup = 33,
  kViewInviteUserPopup = 34,
  kViewDailyRewardPopup = 35,
  kViewClaimRewardPopup = 36,
  kViewOptOutPopup = 37,
  kViewPromoPopup = 38,
  kViewMessagePopup = 40,
  kViewPromptBuyPopup = 41,
  kViewToast = 42,  // in the scene, but not registered
  kViewConsentPopup = 43,
  kViewChooseContinuePopup = 44,
};
