// The one place where a bridge calls up into the economy.

#include "android/AdsAdMobManager.h"
#include "core/events/Events.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "economy/AdCommands.h"
#include "economy/AdManager.h"
#include "engine/app/Application.h"

namespace {

using Change = AdsAdMobManager::ADInfo;

constexpr int kHintsPerVideo = 1;

// Queues the request as a command instead of calling back into the bridge from its own report.
void requestNext(_enumAdType type) {
  ProcessingManager::getInstance()->AddCommand(std::make_unique<RequestMopubAdsCommand>(type));
}

void announceAd() { ProcessingManager::getInstance()->AddCommand(std::make_unique<AdAvailableCommand>()); }

// Covers what both full-screen kinds share. A closed ad is used up, so the next is requested at
// once, and the music paused when it was shown resumes. kRewarded matches no case here and is left
// to onRewardVideo.
void onFullScreenAd(_enumAdType type, long state) {
  switch (state) {
    case Change::kReady:
      AdManager::getInstance()->AddAdUnit(kAdUnitAdMob, type);
      break;
    case Change::kFailedToLoad:
      requestNext(type);
      break;
    case Change::kShown:
      AudioManager::getInstance()->OnPauseBackgroundMusic();
      break;
    case Change::kClosed:
      requestNext(type);
      AudioManager::getInstance()->OnResumeBackgroundMusic();
      // An ad that closes in the foreground has no return to come. The next one is a real visit, with its daily tasks.
      if (engine::app::isAnimating()) GlobalSettingManager::getInstance()->SetIsAdPlayed(false);
      break;
  }
}

// The shared handling runs first, so a ready video is already entered in AdManager when its
// availability is announced.
void onRewardVideo(long state) {
  onFullScreenAd(kAdRewardVideo, state);
  if (state == Change::kRewarded) {
    AdManager::getInstance()->OnGrantEarnedCurrency2(kHintsPerVideo, AdManager::kMopub);
    requestNext(kAdRewardVideo);
  }
  if (state == Change::kReady || state == Change::kRewarded) announceAd();
}

}  // namespace

// The kinds are compared exactly, including case, and an unknown one is ignored. Of a banner's
// changes only kReady matters, and it fires an event directly instead of queuing a command.
void AdsAdMobManager::OnAdChangeEvent(const ADInfo& change) {
  if (change.strType == "RewardVideo") onRewardVideo(change.nState);
  if (change.strType == "Interstit") onFullScreenAd(kAdInterstitial, change.nState);
  if (change.strType == "Banner" && change.nState == Change::kReady) fireEvent(EventBannerAdAvailable());
}
