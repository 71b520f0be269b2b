/*
 * Carries out two ad commands; both return true, even when the ad type is neither video nor
 * interstitial and nothing is requested.
 */
#include "economy/AdCommands.h"

#include "android/AdsAdMobManager.h"
#include "core/events/Events.h"
#include "economy/AdTypes.h"

bool AdAvailableCommand::Execute() {
  fireEvent(EventAdAvailableCheck());
  return true;
}

bool RequestMopubAdsCommand::Execute() {
  if (nAdType == kAdRewardVideo) AdsAdMobManager::RequestRewardAds();
  if (nAdType == kAdInterstitial) AdsAdMobManager::RequestInterstitialAds();
  return true;
}
