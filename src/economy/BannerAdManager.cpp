/*
 * Owns the banner providers by ad unit, shows the first available one and remembers it for HideAd.
 */
#include "economy/BannerAdManager.h"

#include "android/AdsAdMobManager.h"

void BannerAdManager::Initialize() { addProvider(kAdUnitAdMob, std::make_unique<AdsAdMobManager>()); }

void BannerAdManager::addProvider(_enumAdUnits unit, std::unique_ptr<IBannerAd> provider) {
  providers[unit] = std::move(provider);
  // Replacing a provider destroys the old one, so ptrCurrent is set anew, ending on the highest
  // unit.
  for (const auto& [id, banner] : providers) {
    banner->Initialize();
    ptrCurrent = banner.get();
  }
}

void BannerAdManager::ShowAd() {
  if (IBannerAd* banner = firstAvailable()) {
    ptrCurrent = banner;
    banner->Show();
  }
}

void BannerAdManager::HideAd() {
  if (ptrCurrent) ptrCurrent->Hide();
}

IBannerAd* BannerAdManager::firstAvailable() const {
  for (const auto& [unit, banner] : providers) {
    if (banner->IsAvailable()) return banner.get();
  }
  return nullptr;
}
