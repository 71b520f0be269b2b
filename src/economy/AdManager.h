#pragma once

#include <array>
#include <ctime>
#include <queue>
#include <string>

#include "core/services/Singleton.h"
#include "economy/AdTypes.h"

// Decides when a full-screen ad may be shown, plays those that the Java side has reported ready, oldest first, and
// turns an earned reward into hints. A player without ads gets no interstitials, but may still ask for a video.
class AdManager : Singleton<AdManager> {
 public:
  enum RewardNetwork { kTapResearch = 0, kPollfish = 1, kMopub = 2 };

  static AdManager* getInstance() { return instance(); }

  // Starts the wait for the first rewarded video.
  void Initialize();

  void AddAdUnit(_enumAdUnits unit, _enumAdType type);

  // These only look.
  bool IsAdAvailable(_enumAdType type) const;
  bool IsAdOfferwallAvailable() const { return IsAdAvailable(kAdOfferwall); }
  bool IsAdSurveyAvailable() const { return IsAdAvailable(kAdSurvey); }

  // These ask the Java side for an ad when none is ready. `isInterstitial` always becomes false.
  bool IsAdRewardVideoAvailable(bool& isInterstitial);
  bool IsAdInterAvailable();

  // More than a minute has passed since the last yes; saying yes starts the next wait.
  bool IsTimeToShowRewardAd();

  // True when an ad was taken off its queue.
  bool PlayAd(_enumAdType type, bool rewardDisabled);
  void PlayVideoAd(_AdUnit unit, _enumAdType type);

  // The hints arrive with the command queue's next turn.
  void OnGrantEarnedCurrency(int amount, const std::string& reason, const std::string& source);
  void OnGrantEarnedCurrency1(int amount);               // from the offer wall
  void OnGrantEarnedCurrency2(int amount, int network);  // from a RewardNetwork

 private:
  friend Singleton;
  AdManager() = default;

  void grantFrom(const std::string& source, int amount);

  std::array<std::queue<_AdUnit>, kAdSurvey + 1> readyAds;  // by type
  std::string strBannerUnit, strRewardVideoUnit, strInterstitialUnit;
  std::time_t rewardClock = 0;
};
