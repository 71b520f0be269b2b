/*
 * Steps through the screen shown after a solved picture and checks at fixed times what is seen,
 * heard and opened next. finish credits the coins and reports the completion before it opens the
 * screen, so the old balance seen at first is the screen's own doing.
 */
#include "Fixture.h"
#include "economy/EconomyManager.h"
#include "support/Heard.h"

namespace {

struct CompletionScreen : Popups {
  void finish(int coins, bool daily = false) {
    EconomyManager::getInstance()->IncrementCoins(coins, true);
    fireEvent(EventChildlevelCompleted(1, 2, "", 1, coins, daily, coins == 0));
    player.views().switchView(kViewGameCompleted);
  }
};

TEST_F(CompletionScreen, CoinsFlyIntoTheBalanceAndThenTheCollectionShows) {
  support::Heard<EventSwitchSubLevel> returns;
  // Coins paid and coin images in flight: one image for each coin, but three at most, so 50 coins
  // show 3.
  for (const auto& [coins, copies] : {std::pair{50, 3u}, {1, 1u}, {2, 2u}}) {
    SCOPED_TRACE(coins);
    const int before = balances().coins;
    finish(coins);

    // The waits add up: the amount appears between 1.9 and 2.2 seconds, the coins fly at 3.4, the
    // new balance shows at 3.8 and the screen is left by 4.2.
    player.wait(1.9f);
    EXPECT_FALSE(player.sees("+" + std::to_string(coins)));
    EXPECT_EQ(timesHeard("dailyrewardwon3"), 1);
    player.wait(0.3f);
    EXPECT_TRUE(player.sees("+" + std::to_string(coins)));

    player.wait(1.2f);
    EXPECT_EQ(player.images("RewardCoin.png").size(), copies);
    EXPECT_TRUE(player.sees(std::to_string(before)));

    player.wait(0.4f);
    EXPECT_TRUE(player.sees(std::to_string(before + coins)));
    EXPECT_EQ(timesHeard("coindrop"), 1);
    EXPECT_EQ(player.screen(), kViewGameCompleted);

    player.wait(0.4f);
    EXPECT_EQ(player.screen(), kViewChildlevel);
  }
  ASSERT_EQ(returns.size(), 3u);
  EXPECT_EQ(returns[0].nSublevelId, 2);
}

TEST_F(CompletionScreen, ADailyPuzzleThatPaysNothingSaysSoAndReturnsToItsMonth) {
  finish(0, true);

  player.wait(3.1f);
  EXPECT_TRUE(player.sees("Already Done!"));
  EXPECT_EQ(player.image("RewardCoin.png"), nullptr);
  player.wait(0.3f);
  EXPECT_EQ(player.screen(), kViewDPChildlevel);

  // The same screen is shown again, and the message and the box's turn from the first time must
  // not remain.
  finish(5);
  EXPECT_FALSE(player.sees("Already Done!"));
  EXPECT_EQ(player.image("BlueBoxTop.png")->rotation(), 0);
}

}  // namespace
