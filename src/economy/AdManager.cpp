/*
 * Keeps the ready ads in one queue per type and hands playback to the ads bridge. AddAdUnit fills
 * a queue, the availability checks look at it, and PlayAd takes the front entry off before
 * PlayVideoAd starts it. Rewards take a separate path, where each grant method ends in
 * OnGrantEarnedCurrency.
 */
#include "economy/AdManager.h"

#include "android/AdsAdMobManager.h"
#include "android/FirebaseEventsManager.h"
#include "core/services/GlobalSettingManager.h"
#include "economy/AdCommands.h"
#include "economy/GrantEconomyCommand.h"
#include "engine/system/Clock.h"
#include "online/ServerSenders.h"

namespace {

constexpr std::time_t kSecondsBetweenVideos = 60;

// Guards the index into readyAds, and relies on the ad types running without gaps from the first
// to the last.
bool isKnown(_enumAdType type) { return type >= kAdRewardVideo && type <= kAdSurvey; }

bool isAllowed(_enumAdType type) {
  return type != kAdInterstitial || GlobalSettingManager::getInstance()->IsAdsEnabled();
}

std::string nameOf(int network) {
  switch (network) {
    case AdManager::kTapResearch:
      return "TapResearch";
    case AdManager::kPollfish:
      return "Pollfish";
    case AdManager::kMopub:
      return "Mopub";
    default:
      return "";
  }
}

}  // namespace

void AdManager::Initialize() {
  rewardClock = engine::clock::now();
  strBannerUnit = "bottomBanner";
  strRewardVideoUnit = "RewardVideo1";
  strInterstitialUnit = "Interstitial1";
}

void AdManager::AddAdUnit(_enumAdUnits unit, _enumAdType type) {
  if (isKnown(type)) readyAds[type].push({unit});
}

bool AdManager::IsAdAvailable(_enumAdType type) const {
  return isKnown(type) && isAllowed(type) && !readyAds[type].empty();
}

bool AdManager::IsAdRewardVideoAvailable(bool& isInterstitial) {
  isInterstitial = false;
  // A yes restarts the wait, so asking again within the minute gives false even if no video was
  // played.
  if (IsAdAvailable(kAdRewardVideo)) return IsTimeToShowRewardAd();
  AdsAdMobManager::RequestRewardAds();
  return false;
}

bool AdManager::IsAdInterAvailable() {
  if (IsAdAvailable(kAdInterstitial)) return true;
  // Nothing is requested for a player whose ads are turned off.
  if (isAllowed(kAdInterstitial)) AdsAdMobManager::RequestInterstitialAds();
  return false;
}

bool AdManager::IsTimeToShowRewardAd() {
  const std::time_t now = engine::clock::now();
  // Exactly 60 seconds after the last yes is still too early; 61 is enough.
  if (now - rewardClock <= kSecondsBetweenVideos) return false;
  rewardClock = now;
  return true;
}

bool AdManager::PlayAd(_enumAdType type, bool rewardDisabled) {
  // Set before the availability check, so the flag changes even when no ad can be played.
  GlobalSettingManager::getInstance()->SetVideoRewardDisabled(rewardDisabled);
  if (!IsAdAvailable(type)) return false;

  // Copied because pop destroys the queue's own entry.
  const _AdUnit unit = readyAds[type].front();
  readyAds[type].pop();
  GlobalSettingManager::getInstance()->SetIsAdPlayed(true);
  PlayVideoAd(unit, type);
  return true;
}

void AdManager::PlayVideoAd(_AdUnit unit, _enumAdType type) {
  if (unit.nUnit != kAdUnitAdMob || !isAllowed(type)) return;
  if (type == kAdRewardVideo) AdsAdMobManager::PlayRewardAd();
  if (type == kAdInterstitial) AdsAdMobManager::PlayInterstitial();
}

void AdManager::OnGrantEarnedCurrency(int amount, const std::string& reason, const std::string& source) {
  ProcessingManager::getInstance()->AddCommand(std::make_unique<GrantEconomyCommand>(kEconomyHints, amount));
  SendIAPGrantActivityData::getInstance()->SendAdGrantData(reason, "Hints", std::to_string(amount), source);
  // Queued after the grant, so that the check follows the hints.
  ProcessingManager::getInstance()->AddCommand(std::make_unique<AdAvailableCommand>());
}

void AdManager::OnGrantEarnedCurrency1(int amount) { grantFrom("Tapjoy", amount); }

void AdManager::OnGrantEarnedCurrency2(int amount, int network) { grantFrom(nameOf(network), amount); }

void AdManager::grantFrom(const std::string& source, int amount) {
  // "Tapjoy" gives "AdGrant_Tapjoy" and "AdsTapjoy"; an unknown network has an empty name, and its
  // labels stay empty too.
  const auto labelled = [&](const char* prefix) { return source.empty() ? "" : prefix + source; };
  OnGrantEarnedCurrency(amount, labelled("AdGrant_"), source);
  FirebaseEventsManager::LogEarnedIAP(labelled("Ads"), "Hints", amount, 0);
}
