/*
 * Covers quests from their reward tables to the claim. The first test checks the rules alone; the
 * others run a player and a QuestManager, count actions or move the clock, and compare the Quest
 * table with the manager's copy. Moving to another day takes effect when the manager is
 * initialized again, which is how daily resets and streaks are driven. Claims have to credit the
 * balances and renew the quest together.
 */
#include <gmock/gmock.h>

#include <climits>

#include "economy/EconomyManager.h"
#include "economy/QuestManager.h"
#include "economy/QuestRules.h"
#include "engine/system/Clock.h"
#include "support/Database.h"
#include "support/Heard.h"
#include "support/Player.h"

using namespace support;
using namespace testing;

namespace {

TEST(QuestRules, RewardsAndTargetsFollowTheIteration) {
  constexpr int kDaily = _QuestData::kDaily, kRegular = _QuestData::kLongRunning;
  const struct {
    int type, action, iteration, coins, hints, nextTarget;
  } cases[] = {
      {kRegular, 1, 1, 10, 0, 20},  {kRegular, 1, 4, 25, 0, 35}, {kRegular, 1, 5, 30, 0, 15},
      {kRegular, 1, 6, 35, 0, 15},  {kDaily, 2, 12, 20, 0, 15},  {kDaily, 3, 1, 20, 0, 20},
      {kRegular, 3, 10, 50, 2, 60}, {kDaily, 4, 2, 30, 0, 30},   {kRegular, 4, 21, 60, 4, 30},
      {kDaily, 5, 1, 110, 3, 5},    {kRegular, 6, 1, 0, 0, 77},  {kRegular, 5, INT_MAX, 170, 214748367, 5},
  };
  for (const auto& [type, action, iteration, coins, hints, nextTarget] : cases) {
    SCOPED_TRACE(Message() << "action " << action << ", iteration " << iteration);
    // Target 77 comes back only for action 6, which has no rule and so no reward either. The
    // INT_MAX row shows that the hints stay within an int: 2147483647 / 10 + 3 is 214748367, just
    // as iteration 1 gives 0 + 3.
    const _QuestData quest{.target = 77, .iteration = iteration, .questType = type, .actionType = action};
    std::vector<_QuestReward> rewards;
    // A zero in the table means no entry at all, not an entry with amount 0.
    if (coins) rewards.push_back({kEconomyCoins, coins});
    if (hints) rewards.push_back({kEconomyHints, hints});

    EXPECT_EQ(GetQuestRewards(quest), rewards);
    EXPECT_EQ(GetNextQuestTarget(quest), nextTarget);
  }
}

// The player starts on 15 June 2024.
class Quests : public Test {
 protected:
  Quests() { manager.Initialize(); }

  void count(_enumQuestActionType action, int amount) {
    manager.IncrementTarget(action, amount);
    ProcessingManager::getInstance()->ProcessCommands();
  }

  // Initializing again stands for starting the game on that day; setting the clock alone changes
  // no quest.
  void loadOnJune(int day) {
    engine::clock::setTime(localTime(2024, 6, day));
    manager.Initialize();
  }

  bool toastComes(const std::string& text) {
    bool seen = false;
    // Runs all twelve seconds even after the text was seen, so the same time passes either way.
    for (int second = 0; second < 12; ++second) {
      player.wait(1);
      seen |= player.sees(text);
    }
    return seen;
  }

  static std::string row(int id) {
    return sql("SELECT progress, target, iteration, date, lastdate FROM Quest WHERE Id = " + std::to_string(id));
  }

  Player player;
  QuestManager& manager = *QuestManager::getInstance();
  Heard<EventEconomyChanged> announced;
};

TEST_F(Quests, AQuestIsSeededAdvancedClaimedAndRenewed) {
  EXPECT_EQ(manager.GetAllQuests().at(5).name, "Collect 10 3-Star in puzzles");
  // The action advances both quests that count it: daily quest 1 with target 5 and long-running
  // quest 5 with target 10.
  count(kQuestThreeStarPictures, 4);
  EXPECT_FALSE(manager.IsRewardClaimPresent());
  count(kQuestThreeStarPictures, 2);
  EXPECT_TRUE(manager.IsRewardClaimPresent());
  // Quest 1 went from 4 to 6. The toast comes only when progress lands exactly on the target,
  // while a claim needs no more than reaching it.
  EXPECT_FALSE(toastComes("Quest Reward!")) << "the daily quest jumped over its target";
  count(kQuestThreeStarPictures, 4);
  EXPECT_TRUE(toastComes("Quest Reward!"));
  // Progress is not capped: quest 1 stands at 10 with a target of 5.
  EXPECT_EQ(sql("SELECT progress FROM Quest ORDER BY Id"), "10; 0; 0; 0; 10; 0; 0");

  sql("UPDATE UserData SET Coins = 100, Hints = 0");
  // The balances were changed behind the manager's back and have to be read again before the
  // claim.
  EconomyManager::getInstance()->LoadData();
  manager.ProcessQuestRewardsClaim(5);

  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), "160|1");
  EXPECT_TRUE(toastComes("60 Coins,1 Hint have been credited"));
  EXPECT_EQ(announced.at(0).nReason, kReasonQuestRewards);
  EXPECT_THAT(player.device().analytics(), IsSupersetOf({"LogEventOneParam|event_quest_reward_coins|Coins|60",
                                                         "LogEventOneParam|event_quest_reward_hints|Hints|1"}));
  EXPECT_EQ(row(5), "0|30|2||");
  EXPECT_EQ(manager.GetAllQuests().at(5).name, "Collect 30 3-Star in puzzles");
  EXPECT_EQ(manager.GetAllQuests().at(5).rewards.at(0).amount, 70);
}

TEST_F(Quests, OnlyWhatWasCreditedIsAnnouncedAndNothingCreditedLeavesTheClaim) {
  count(kQuestPuzzlesCompleted, 10);
  // A full purse makes every coin reward overflow, so only hints can still be credited.
  sql("UPDATE UserData SET Coins = " + std::to_string(INT_MAX));
  EconomyManager::getInstance()->LoadData();

  // Quest 2 pays coins alone, so nothing is credited and it is not renewed. Quest 99 does not
  // exist and is ignored.
  manager.ProcessQuestRewardsClaim(2);
  manager.ProcessQuestRewardsClaim(99);
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_EQ(row(2), "10|5|1|15-6-2024|");
  EXPECT_EQ(manager.GetAllQuests().at(2).progress, 10);

  // Here the coins are refused but the 2 hints go through, which is enough to renew the quest.
  manager.ProcessQuestRewardsClaim(6);
  EXPECT_EQ(announced.at(0).strMessage, "2 Hints have been credited");
  EXPECT_EQ(row(6), "0|20|2||");
}

TEST_F(Quests, AClaimWhoseRenewalCannotBeStoredIsNotPaidAndStaysToBeClaimed) {
  count(kQuestPuzzlesCompleted, 10);
  const std::string balances = sql("SELECT Coins, Hints FROM UserData");
  // Makes every update of a quest fail while the balances could still be written, so a payment
  // made without the renewal would show.
  sql("CREATE TRIGGER Full BEFORE UPDATE ON Quest BEGIN SELECT RAISE(ABORT, 'full'); END");

  manager.ProcessQuestRewardsClaim(6);
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), balances);
  EXPECT_EQ(manager.GetAllQuests().at(6).progress, 10);

  sql("DROP TRIGGER Full");
  manager.ProcessQuestRewardsClaim(6);
  EXPECT_THAT(announced, SizeIs(1));
  EXPECT_EQ(manager.GetAllQuests().at(6).progress, 0);
}

TEST_F(Quests, ANewDayResetsOnlyTheDailyQuests) {
  count(kQuestThreeStarPictures, 3);
  count(kQuestPuzzlesCompleted, 2);
  loadOnJune(15);
  EXPECT_EQ(sql("SELECT progress FROM Quest ORDER BY Id"), "3; 2; 0; 0; 3; 2; 0");

  // A date that cannot be read in full must not keep the quest from being reset.
  sql("UPDATE Quest SET date = '15-6-' WHERE Id = 1");
  loadOnJune(16);

  EXPECT_EQ(sql("SELECT progress FROM Quest ORDER BY Id"), "0; 0; 0; 0; 3; 2; 0");
  EXPECT_EQ(sql("SELECT date FROM Quest WHERE questtype = 1"), "16-6-2024; 16-6-2024");
  EXPECT_EQ(manager.GetAllQuests().at(1).progress, 0);
}

TEST_F(Quests, AStreakCountsEachNextDayAndBreaksOnAMissedOne) {
  sql("UPDATE Quest SET actiontype = 5, target = 2 WHERE Id = 3");
  // The 16th and 17th count one each, the repeated 16th adds nothing, and going back to the 14th
  // changes nothing: progress 2, last day the 17th.
  for (int day : {16, 16, 17, 14}) loadOnJune(day);
  EXPECT_EQ(row(3), "2|2|1|15-6-2024|17-6-2024");
  // The 18th was missed, so progress returns to 0 and both dates move to the 19th. That day itself
  // does not count, so the target of 2 is reached on the 21st.
  loadOnJune(19);
  EXPECT_EQ(row(3), "0|2|1|19-6-2024|19-6-2024");

  loadOnJune(20);
  loadOnJune(21);
  EXPECT_TRUE(toastComes("Quest Reward!"));

  // An unreadable last day is treated like a missed one.
  sql("UPDATE Quest SET lastdate = 'one day' WHERE Id = 3");
  loadOnJune(22);
  EXPECT_EQ(row(3), "0|2|1|22-6-2024|22-6-2024");
}

}  // namespace
