#pragma once

#include <functional>
#include <string>

#include "android/IBannerAd.h"

// Asks the Java side to load and play ads, and hears what becomes of them. Without a binding no ad is ever ready.
class AdsAdMobManager : public IBannerAd {
 public:
  // A change of an ad's state, as the Java side reports it.
  struct ADInfo {
    enum State { kReady = 1, kFailedToLoad = 2, kShown = 3, kClosed = 4, kRewarded = 5 };

    std::string strType;  // "RewardVideo", "Interstit" or "Banner"
    long nState = 0;
  };

  static bool Init(const std::string& playerId);  // the id is not passed on

  static void RequestRewardAds();
  static void RequestInterstitialAds();
  static void RequestBannerAds();

  static void PlayRewardAd();
  static void PlayInterstitial();
  static void PlayBannerAd() {}

  // What the game does about a change. On the main thread.
  static void OnAdChangeEvent(const ADInfo& change);

  // Kept, but never called.
  static void SetAdChangeCallback(std::function<void(ADInfo)> callback) { adChanged = std::move(callback); }

  void Initialize() override {}
  bool IsAvailable() override;
  void Show() override;
  void Hide() override;

 private:
  static inline std::function<void(ADInfo)> adChanged;
};
