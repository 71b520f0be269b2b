#include "core/services/GlobalSettingManager.h"
#include "economy/BannerAdManager.h"
#include "gameplay/Playing.h"

namespace {

// The desktop has no banner of its own.
struct Banner : IBannerAd {
  static Banner& install() {
    auto owned = std::make_unique<Banner>();
    Banner& banner = *owned;
    // The manager takes ownership, so the reference is good only as long as it keeps the provider.
    BannerAdManager::getInstance()->addProvider(kAdUnitAdMob, std::move(owned));
    return banner;
  }

  void Initialize() override {}
  bool IsAvailable() override { return available; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }

  bool available = true;
  bool shown = false;
};

void enableAds(bool enabled) { GlobalSettingManager::getInstance()->SetAdsEnabled(enabled); }

TEST_F(Playing, TheFirstRunHasNoBanner) {
  const Banner& banner = Banner::install();
  enableAds(true);
  player.startPuzzle();
  EXPECT_FALSE(banner.shown);
}

TEST(LaterRun, ShowsTheBannerWhileAdsAreOnAndOneIsAvailable) {
  const support::TemporaryFolder data;
  // A run that has already used this data folder makes the next player a returning one.
  support::playEarlier({.dataFolder = data.path()});
  support::Player player({.dataFolder = data.path()});
  Banner& banner = Banner::install();
  enableAds(true);
  player.startPuzzle();
  EXPECT_TRUE(banner.shown);

  // Starting from a visible banner, the cases hide it, show it and hide it again, each upon the
  // event.
  for (const auto& [adsOn, available] : {std::pair{false, true}, {true, true}, {true, false}}) {
    enableAds(adsOn);
    banner.available = available;
    fireEvent(EventBannerAdAvailable());
    EXPECT_EQ(banner.shown, adsOn && available);
  }
}

}  // namespace
