/*
 * Starts the whole game with a simulated device and checks that the start leaves it in working
 * order. With the Java classes present, one test follows analytics, reminders, network and mail
 * through to a video advert that earns a hint. Without them, the game must still start and log in.
 */
#include <gmock/gmock.h>

#include "android/General.h"
#include "core/services/GenericUtils.h"
#include "core/services/GlobalSettingManager.h"
#include "economy/AdManager.h"
#include "economy/RatingManager.h"
#include "online/NetworkManager.h"
#include "support/Player.h"

namespace {

using support::Player;

TEST(StartUp, BindsEveryBridgeSoThatAVideoEarnsItsHint) {
  Player player;
  // Init has to be the first entry, as events sent before it are lost.
  EXPECT_EQ(player.device().analytics().at(0), "Init|" + General::GetUUID());
  EXPECT_THAT(player.device().reminders(), testing::SizeIs(60));
  EXPECT_TRUE(NetworkManager::getInstance()->GetNetworkAvailable());
  EXPECT_TRUE(RatingManager::GetInstance()->IsRatingCheckRequired());

  GenericUtils::getInstance()->SendAppAndroidShareMail();
  EXPECT_THAT(player.device().openedLinks(), testing::ElementsAre(testing::StartsWith("mailto:?subject=Hey")));

  // Filled in by the call; the test looks only at the returned answer.
  bool isInterstitial = false;
  EXPECT_FALSE(AdManager::getInstance()->IsAdRewardVideoAvailable(isInterstitial)) << "the login starts the wait";
  player.wait(62);
  EXPECT_TRUE(AdManager::getInstance()->IsAdRewardVideoAvailable(isInterstitial));

  AdManager::getInstance()->PlayAd(kAdRewardVideo, false);
  player.waitUntil([&] { return player.sees("1 Hints have been credited"); });
  EXPECT_TRUE(player.sees("Ad Reward"));
}

TEST(StartUp, GetsThroughWithoutAnyOfTheJavaClasses) {
  Player player({.serveContent = false, .hostClasses = false});
  // The game is left and resumed at a later date, so coming back has to work without the classes
  // too.
  player.comeBackAt(support::localTime(2024, 6, 16));

  EXPECT_TRUE(GlobalSettingManager::getInstance()->IsLoggedIn());
  // With no Java class to ask, the network counts as unavailable, yet the login above has
  // succeeded.
  EXPECT_FALSE(NetworkManager::getInstance()->GetNetworkAvailable());
}

}  // namespace
