#pragma once

enum _enumAdType : int { kAdRewardVideo = 0, kAdInterstitial = 1, kAdOfferwall = 2, kAdSurvey = 3 };

// Who provides an ad. The ads bridge is the only provider there is.
enum _enumAdUnits : int { kAdUnitAdMob = 3 };

// One ad that is loaded and ready to play.
struct _AdUnit {
  _enumAdUnits nUnit;
};
