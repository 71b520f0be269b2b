/*
 * Plays the daily gift popup from the offer to the credited reward, and checks the stored claim,
 * the balances, the announcements and the analytics. offer writes the wanted reward into the table
 * and brings the player back on the matching day; the test then taps a box and waits for the
 * animation, at whose end the reward is credited. Other tests disturb this with extra taps, the
 * back key, a database that refuses updates and rows with no reward to show.
 */
#include "Fixture.h"
#include "engine/system/Format.h"
#include "support/Heard.h"

using support::sql;

namespace {

constexpr float kWholeAnimation = 4;

struct DailyGift : Popups {
  // Comes back on that day after the install, to find this reward.
  void offer(int type, int quantity, int day = 1) {
    // Written before the player returns, so that the popup finds the new reward. Day 1 is 16 June
    // and day 2 is 17 June.
    sql(engine::format("UPDATE DailyBenefitsData SET Type = %d, Quantity = %d WHERE Id = %d", type, quantity, day));
    player.comeBackAt(support::localTime(2024, 6, 15 + day));
    open(kViewDailyRewardPopup);
  }
  void claim() {
    player.tapImage("RedFullBox.png");
    player.wait(kWholeAnimation);
  }
  // Looks at day 1 only, so it says nothing about a gift offered for another day.
  static bool isClaimed() { return sql("SELECT Completed FROM DailyBenefitsData WHERE Id = 1") == "1"; }

  const _UserDetails before = balances();
  support::Heard<EventEconomyChanged> announcements;
};

TEST_F(DailyGift, TheBoxTappedOpensAndItsRewardIsCreditedAtTheEnd) {
  offer(_DailyRewards::kCoins, 50);
  player.tapImage("YellowFullBox.png");
  EXPECT_NE(player.image("YellowBoxBottom.png"), nullptr);
  EXPECT_EQ(player.image("RedFullBox.png"), nullptr);
  player.wait(2);
  EXPECT_TRUE(player.sees("+50"));
  // Halfway through, the reward is already seen but not yet credited.
  EXPECT_EQ(balances(), before);
  player.wait(2);
  EXPECT_FALSE(player.isOpen(kViewDailyRewardPopup));
  EXPECT_TRUE(isClaimed());

  offer(_DailyRewards::kHints, 2, 2);
  player.tapImage("BlueFullBox.png");
  player.wait(2.8f);
  EXPECT_EQ(player.images("DailyRewardHint.png").size(), 2u);
  player.wait(1);

  EXPECT_EQ(balances().coins, before.coins + 50);
  EXPECT_EQ(balances().hints, before.hints + 2);
  EXPECT_EQ(takeAnalytics(), (Lines{"LogEarnedIAP|DailyReward|Coins|50|0", "LogEarnedIAP|DailyReward|Hints|2|0"}));
  ASSERT_EQ(announcements.size(), 2u);
  EXPECT_EQ(announcements[0].nReason, kReasonDailyReward);
  EXPECT_EQ(announcements[0].strTitle, "Daily Reward");
  EXPECT_EQ(announcements[0].strMessage, "50 Coins have been credited");
  EXPECT_EQ(announcements[1].strMessage, "2 Hints have been credited");
}

TEST_F(DailyGift, IsCreditedOnceHoweverThePlayerTapsAndReturns) {
  offer(_DailyRewards::kCoins, 50);
  // The place is kept because the box may be gone later, and the rounds below still tap there.
  const engine::Vec2 blue = support::centreOf(player.image("BlueFullBox.png"));
  // Pressed and released without a wait, so that the next tap falls into the bounce.
  player.touchDown(blue);
  player.touchUp(blue);
  player.tapImage("RedFullBox.png");  // while the blue one bounces

  for (int round = 0; round < 6; ++round) {
    player.tap(blue);
    // Still 16 June, so each return meets the gift already taken and must neither show nor credit
    // it again.
    player.comeBackAt(support::localTime(2024, 6, 16));
    open(kViewDailyRewardPopup);
  }

  EXPECT_FALSE(player.isOpen(kViewDailyRewardPopup));
  EXPECT_EQ(balances().coins, before.coins + 50);
  EXPECT_EQ(announcements.size(), 1u);
}

TEST_F(DailyGift, TheBackKeyDoesNotLoseAnOpenedBoxNorTheNextPopupsSlot) {
  offer(_DailyRewards::kCoins, 50);
  player.tapImage("RedFullBox.png");
  player.pressBack();
  // The settings popup opens while the gift is still under way. When the gift ends, it has to
  // credit its coins and leave the slot to the newcomer.
  open(kViewSettingsPopup);
  player.wait(kWholeAnimation);

  EXPECT_EQ(balances().coins, before.coins + 50);
  EXPECT_EQ(player.views().popupInSlot(), player.views().view(kViewSettingsPopup));
}

TEST_F(DailyGift, StaysUnclaimedAndUncreditedWhileItCannotBeStored) {
  // Refuses the credit in one round and the claim mark in the other. Whichever fails, the other
  // must not stay stored alone.
  for (const char* table : {"UserData", "DailyBenefitsData"}) {
    SCOPED_TRACE(table);
    offer(_DailyRewards::kCoins, 50);
    // Has to come after offer, which itself updates DailyBenefitsData.
    sql(engine::format("CREATE TRIGGER Refuse BEFORE UPDATE ON %s BEGIN SELECT RAISE(ABORT, 'full'); END", table));
    claim();
    sql("DROP TRIGGER Refuse");
    player.waitUntil([&] { return player.sees("Not Saved"); }, 3);

    EXPECT_FALSE(player.isOpen(kViewDailyRewardPopup));
    EXPECT_FALSE(isClaimed());
    EXPECT_EQ(balances(), before);
  }
  EXPECT_TRUE(announcements.empty());
  EXPECT_EQ(takeAnalytics(), Lines{});

  // The failed tries have not used up the gift: with the trigger gone it can be claimed in full.
  offer(_DailyRewards::kCoins, 50);
  claim();
  EXPECT_EQ(balances().coins, before.coins + 50);
}

TEST_F(DailyGift, ARowWithNothingToShowClosesThePopup) {
  // Type 7, a quantity of 0 and a negative quantity each leave nothing to show.
  for (const auto& [type, quantity] : {std::pair{7, 5}, {2, 0}, {1, -3}}) {
    offer(type, quantity);
    EXPECT_FALSE(player.isOpen(kViewDailyRewardPopup)) << type;
  }
  EXPECT_EQ(balances(), before);
}

}  // namespace
