/*
 * Plays the quest screen from progress to payment: a quest is advanced through the manager, the
 * screen is opened to show it, and a tap on Claim! leads through the reward popup back to the
 * quests. Balances, labels and the Quest table are then compared with what was there before.
 * Refused and half-failed writes, a tap that hurries the box, missing quests and planted odd ones
 * cover the ways off that path.
 */
#include "Fixture.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBHelper.h"
#include "economy/QuestManager.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Slider.h"
#include "popups/QuestTile.h"
#include "support/FaultyDisk.h"

namespace {

struct QuestScreen : Popups {
  QuestScreen() { quests.Initialize(); }

  // The switch follows the increment, so that the screen shows the new progress even when it was
  // already open.
  void advance(_enumQuestActionType action, int count) {
    quests.IncrementTarget(action, count);
    player.views().switchView(kViewQuest);
  }
  void scrollToTheEnd() {
    const engine::Size window = engine::screen::size();
    for (int swipe = 0; swipe < 4; ++swipe) player.drag(window.at(0.1f, 0.1f), window.at(0.1f, 0.7f));
    player.wait(2);
  }

  QuestManager& quests = *QuestManager::getInstance();
  // Read after the base class has started the game and before the quests are initialized, so
  // claims are measured against whatever a new player owns.
  const _UserDetails before = balances();
};

TEST_F(QuestScreen, AQuestIsAdvancedClaimedOnceAndRenewed) {
  advance(kQuestDaysInARow, 2);
  EXPECT_EQ(player.shown<QuestTile>().size(), 7u);
  EXPECT_TRUE(player.sees("2/3"));
  // 2 of 3 is 66.67 percent, which is cut to 66 and not rounded up.
  EXPECT_EQ(player.shown<engine::Slider>().back()->percent(), 66);
  EXPECT_FALSE(player.sees("Claim!"));

  advance(kQuestDaysInARow, 1);
  // One slider fewer than there are tiles: the finished quest offers Claim! in place of its bar.
  EXPECT_EQ(player.shown<engine::Slider>().size(), 6u);
  scrollToTheEnd();
  EXPECT_TRUE(engine::screen::visibleRect().encloses(player.shown<QuestTile>().back()->worldBounds()));
  player.tapText("Claim!");
  // The reward is handed over above the launch screen; eight seconds later the quest screen must
  // be back by itself.
  EXPECT_EQ(player.screen(), kViewLaunch);

  player.wait(2);
  EXPECT_TRUE(player.sees("+110") && player.sees("+3"));
  EXPECT_FALSE(
      player.image("DailyRewardCoin.png")->worldBounds().overlaps(player.image("DailyRewardHint.png")->worldBounds()));
  player.wait(6);

  EXPECT_FALSE(player.isOpen(kViewClaimRewardPopup));
  EXPECT_EQ(player.screen(), kViewQuest);
  EXPECT_EQ(balances().coins, before.coins + 110);
  EXPECT_EQ(balances().hints, before.hints + 3);
  EXPECT_TRUE(player.sees(std::to_string(before.coins + 110)));
  EXPECT_TRUE(player.sees("Play Tarn Whistle 5 days consecutively"));
  EXPECT_FALSE(player.sees("Claim!"));
  // The claimed quest starts afresh: no progress, a target of 5 days instead of 3, and its second
  // iteration.
  EXPECT_EQ(support::sql("SELECT progress, target, iteration FROM Quest WHERE Id = 7"), "0|5|2");
  EXPECT_EQ(takeAnalytics(), (Lines{"LogEventOneParam|event_quest_reward_claim|claim|7",
                                    "LogEventOneParam|event_quest_reward_coins|Coins|110",
                                    "LogEventOneParam|event_quest_reward_hints|Hints|3"}));
}

// Nothing flies in for a claim that the file refuses; the quest waits to be claimed, and then pays once.
TEST_F(QuestScreen, AClaimThatCannotBeStoredShowsNoRewardsAndSaysSo) {
  advance(kQuestDaysInARow, 3);
  scrollToTheEnd();
  const std::string stored = support::sql("SELECT * FROM Quest");
  support::sql("CREATE TRIGGER Refuse BEFORE UPDATE ON Quest BEGIN SELECT RAISE(ABORT, 'full'); END");
  player.tapText("Claim!");
  player.wait(0.5f);

  EXPECT_FALSE(player.isOpen(kViewClaimRewardPopup));
  EXPECT_EQ(player.screen(), kViewQuest);
  EXPECT_TRUE(player.images("RewardShine.png").empty());
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  EXPECT_EQ(balances(), before);
  EXPECT_EQ(support::sql("SELECT * FROM Quest"), stored);
  EXPECT_TRUE(player.sees("Claim!"));

  support::sql("DROP TRIGGER Refuse");
  scrollToTheEnd();
  player.tapText("Claim!");
  player.wait(8);
  EXPECT_EQ(balances().coins, before.coins + 110);
  EXPECT_EQ(support::sql("SELECT iteration FROM Quest WHERE Id = 7"), "2");
}

// A claim whose commit failed but reached the file has been paid: it is shown so, and cannot be claimed again.
TEST_F(QuestScreen, AClaimThatFailedButReachedTheFileIsPaidOnce) {
  advance(kQuestDaysInARow, 3);
  scrollToTheEnd();
  support::FaultyDisk disk;
  disk.takeOverTheGamesFile();
  // Armed only now, with the progress already stored, so that the sync that fails is the one of
  // the claim.
  disk.fillUpAtNextSync();
  player.tapText("Claim!");
  player.wait(8);
  disk.makeRoom();

  EXPECT_EQ(balances().coins, before.coins + 110);
  EXPECT_TRUE(player.sees(std::to_string(before.coins + 110)));
  EXPECT_EQ(player.screen(), kViewQuest);
  EXPECT_FALSE(player.sees("Claim!"));
  EXPECT_EQ(support::sql("SELECT progress, target, iteration FROM Quest WHERE Id = 7"), "0|5|2");
}

TEST_F(QuestScreen, TappingTheBoxBeforeItOpensItselfStillClaimsOnce) {
  advance(kQuestThreeStarPictures, 5);
  const engine::Vec2 button = support::centreOf(player.label("Claim!"));
  // Goes straight on to the box, so that the tap reaches it before it opens by itself. The long
  // wait then gives a second payment time to show in the coins.
  player.touchDown(button);
  player.touchUp(button);
  player.tapImage("RedFullBox.png");
  player.wait(8);

  EXPECT_EQ(balances().coins, before.coins + 20);
  EXPECT_EQ(player.screen(), kViewQuest);
}

TEST_F(QuestScreen, WithoutAQuestThePopupWaitsForTheBackKey) {
  // Neither id finds a quest, so there is no box that could open and end the popup.
  for (const int id : {0, 99}) {
    GlobalSettingManager::getInstance()->SetRewardClaimQuestId(id);
    open(kViewClaimRewardPopup);
    player.wait(5);
    EXPECT_TRUE(player.sees("Quest Reward!"));
    EXPECT_EQ(player.image("RedFullBox.png"), nullptr);
    player.pressBack();
    EXPECT_FALSE(player.isOpen(kViewClaimRewardPopup));
  }
  EXPECT_EQ(balances(), before);
}

TEST_F(QuestScreen, OddQuestsAreShownAndTheirFirstThreeKnownRewardsHandedOver) {
  // The rules never make such rewards, so they are planted.
  auto& planted = const_cast<QuestManager::Quests&>(quests.GetAllQuests());
  // With a target of 0 the quest counts as finished and can be claimed.
  planted[1].target = 0;
  planted[1].rewards = {
      {kEconomyBombs, 4}, {kEconomyCoins, 1}, {kEconomyCoins, 2}, {kEconomyHints, 3}, {kEconomyCoins, 7}};
  planted[2].target = 0;
  // Progress of -1 is still short of the target 0, so the quest keeps its bar, which must show 0
  // although there is nothing to divide by.
  planted[2].progress = -1;
  // One short of the largest int: multiplying by 100 in int would overflow, and the bar must stop
  // at 99 because the quest is unfinished.
  planted[3].target = std::numeric_limits<int>::max();
  planted[3].progress = planted[3].target - 1;

  player.views().switchView(kViewQuest);
  player.draw();
  EXPECT_EQ(player.shown<engine::Slider>().at(0)->percent(), 0);
  EXPECT_EQ(player.shown<engine::Slider>().at(1)->percent(), 99);

  player.tapText("Claim!");
  player.wait(2);
  EXPECT_EQ(player.images("RewardShine.png").size(), 3u);
  player.wait(2);
  EXPECT_EQ(player.screen(), kViewQuest);
  // The coins of the whole list are paid, 1 + 2 + 7 = 10, while three shines stand for its five
  // rewards.
  EXPECT_EQ(balances().coins, before.coins + 10);
}

}  // namespace
