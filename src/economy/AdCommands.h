#pragma once

#include "core/services/ProcessingManager.h"

// Fires EventAdAvailableCheck.
class AdAvailableCommand : public IBaseCommand {
 public:
  bool Execute() override;
};

// Asks the Java side for the next rewarded video or interstitial.
class RequestMopubAdsCommand : public IBaseCommand {
 public:
  explicit RequestMopubAdsCommand(int adType) : nAdType(adType) {}

  bool Execute() override;

 private:
  int nAdType;
};
