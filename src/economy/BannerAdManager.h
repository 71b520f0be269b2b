#pragma once

#include <map>
#include <memory>

#include "android/IBannerAd.h"
#include "core/services/Singleton.h"
#include "economy/AdTypes.h"

// Shows and hides the banner. There is none before `Initialize`.
class BannerAdManager : Singleton<BannerAdManager> {
 public:
  static BannerAdManager* getInstance() { return instance(); }

  void Initialize();                                                         // with the ads bridge as a provider
  void addProvider(_enumAdUnits unit, std::unique_ptr<IBannerAd> provider);  // in place of the unit's earlier one

  bool IsAdAvailable() const { return firstAvailable() != nullptr; }
  void ShowAd();  // of the first provider that has one
  void HideAd();

 private:
  friend Singleton;
  BannerAdManager() = default;

  IBannerAd* firstAvailable() const;

  IBannerAd* ptrCurrent = nullptr;
  std::map<_enumAdUnits, std::unique_ptr<IBannerAd>> providers;
};
