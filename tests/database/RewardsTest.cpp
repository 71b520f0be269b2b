/*
 * Exercises the tables behind rewards, quests, commands and word data on a started database. Each
 * test writes through the db object, then reads back through it or as raw SQL text, where columns
 * are joined by | and rows by a semicolon. Calls chained with && stop at the first failure, so
 * later ones rely on the earlier ones having worked.
 */
#include "Fixture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Rewards = StartedDatabase;
using Commands = StartedDatabase;

TEST_F(Rewards, ADailyRewardIsOfferedUntilItIsGranted) {
  // The reads append without clearing: the two that succeed leave one entry each, and the refused
  // one between them adds nothing.
  std::vector<_DailyRewards> offered;
  EXPECT_TRUE(db.getGrantRewards(1, offered) && db.setGrantedReward(1));
  EXPECT_FALSE(db.getGrantRewards(1, offered));
  EXPECT_TRUE(db.insertInstallReward({.type = 1, .quantity = 9}) && db.getGrantRewards(3, offered));
  EXPECT_THAT(offered, ElementsAre(_DailyRewards{2, 1, 50}, _DailyRewards{1, 3, 9}));
}

TEST_F(Rewards, AGrantedPuzzleRewardIsFoundByIdButNoLongerByDate) {
  std::vector<_DailyRewards> found;
  EXPECT_TRUE(db.insertInstallDailyPuzzleReward({.type = 1, .quantity = 9, .day = 5, .month = 7, .year = 2024}));
  // Found by its date, then granted under its id, 2. This read and the later one by id append to
  // the same list, hence two equal entries.
  EXPECT_TRUE(db.getGrantDailyPuzzleRewards(5, 7, 2024, found) && db.setGrantedDailyPuzzleReward(2));
  EXPECT_FALSE(db.getGrantDailyPuzzleRewards(5, 7, 2024, found) || db.getAvailableDailyPuzzleRewards(3, found));
  EXPECT_TRUE(db.getAvailableDailyPuzzleRewards(2, found));
  EXPECT_THAT(found, ElementsAre(_DailyRewards{1, 2, 9}, _DailyRewards{1, 2, 9}));
}

class Quests : public StartedDatabase {
 protected:
  static std::string row(int id) { return sql("SELECT * FROM Quest WHERE Id = " + std::to_string(id)); }

  std::map<int, _QuestData> quests;
};

TEST_F(Quests, TheSevenAreSeededOnce) {
  EXPECT_TRUE(db.getAllQuests(quests));
  EXPECT_TRUE(quests.empty());
  EXPECT_TRUE(db.addInitQuests("5-7-2024"));
  // The second seeding is refused, so the rows below still carry the first date.
  EXPECT_FALSE(db.addInitQuests("6-7-2024"));
  EXPECT_EQ(sql("SELECT * FROM Quest"),
            "1|1|3|5|0|5-7-2024||1; 2|1|4|5|0|5-7-2024||1; 3|2|1|30|0|5-7-2024|5-7-2024|1; 4|2|2|20|0|||1; "
            "5|2|3|10|0|||1; 6|2|4|10|0|||1; 7|2|5|3|0|||1");
}

TEST_F(Quests, AReadReplacesTheEntryWithWhatWasSaved) {
  const _QuestData saved{.id = 4,
                         .target = 11,
                         .progress = 12,
                         .iteration = 13,
                         .questType = 14,
                         .actionType = 15,
                         .date = "1-1-2024",
                         .lastDate = "2-2-2024"};
  EXPECT_TRUE(db.addInitQuests("5-7-2024") && db.saveAllQuests({{4, saved}}) && db.saveAllQuests({}));

  // Neither name nor rewards have a column in the table, so these leftovers would survive if the
  // read merged into the entry instead of replacing it.
  quests[4] = {.name = "stale", .rewards = {{kEconomyCoins, 5}}};
  EXPECT_TRUE(db.getAllQuests(quests));
  EXPECT_EQ(quests.size(), 7u);
  EXPECT_EQ(quests[4], saved);
}

TEST_F(Quests, EachUpdateWritesOnlyItsOwnFields) {
  EXPECT_TRUE(db.addInitQuests("5-7-2024") && db.updateQuestProgess({{1, 4}, {2, 3}, {3, 2}, {4, 1}}));
  EXPECT_FALSE(db.updateQuestProgess({}));
  // Spliced into the statement as it stands, this id list would match every row and quest 3 would
  // lose its progress of 2. An empty list succeeds and touches no row.
  EXPECT_TRUE(db.resetDailyQuests("1,2) OR (1", "6-7-2024") && db.resetDailyQuests("", "never"));
  EXPECT_EQ(sql("SELECT progress, date FROM Quest WHERE Id <= 3"), "0|6-7-2024; 0|6-7-2024; 2|5-7-2024");

  const _QuestData quest{
      .id = 4, .target = 40, .progress = 9, .iteration = 2, .date = "2-3-2024", .lastDate = "1-3-2024"};
  // Stores progress 9 and both dates but keeps target 20 and iteration 1, though the quest says 40
  // and 2.
  EXPECT_TRUE(db.updateQuestDataWithDate(quest));
  EXPECT_EQ(row(4), "4|2|2|20|9|2-3-2024|1-3-2024|1");
  // Stores target 40 and iteration 2, puts progress back to 0 whatever the quest holds, and writes
  // date into the last date too.
  EXPECT_TRUE(db.commitNewQuestIteration(quest));
  EXPECT_EQ(row(4), "4|2|2|40|0|2-3-2024|2-3-2024|2");
}

TEST_F(Commands, ACommandIsStoredOnceAndPendingUntilExecuted) {
  const _UserGlobalCommand forUser{0, 101, 7, 30, "gift", "now", 0, R"({"a":"it's"})"};
  const _UserGlobalCommand forAll{.cmdType = 201, .cmdId = 8};
  EXPECT_TRUE(db.insertUserCommand(forUser) && db.insertGlobalCommand(forAll));
  EXPECT_FALSE(db.insertUserCommand(forUser) || db.checkUserCommandExist(8) || db.checkGlobalCommandExist(7));

  std::map<int, _UserGlobalCommand> user, global;
  EXPECT_TRUE(db.getUserCommandFromDB(user) && db.getGlobalCommandFromDB(global));
  EXPECT_THAT(user, ElementsAre(Pair(7, forUser)));
  EXPECT_THAT(global, ElementsAre(Pair(8, forAll)));

  EXPECT_TRUE(db.setUserCommandComplete(forUser) && db.setGlobalCommandComplete(forAll));
  // Completed commands drop out of the pending reads, but their ids stay known.
  EXPECT_FALSE(db.getUserCommandFromDB(user) || db.getGlobalCommandFromDB(global));
  EXPECT_TRUE(db.checkUserCommandExist(7) && db.checkGlobalCommandExist(8));
}

TEST_F(Commands, WordDataGoesToTheCollectionThatItsTextStartsWith) {
  // Only the leading number of "12 OR 1" counts, giving 12; an entry without one is filed under 0.
  EXPECT_TRUE(db.modifySublevelData({"1", "12 OR 1", "tarn", "tan,art", 3, 4, 2}));
  EXPECT_TRUE(db.modifySublevelData({.sublevel = "none", .word = "zero"}));
  EXPECT_EQ(sql("SELECT * FROM WordData"), "0|zero||0|0|0|0; 12|tarn|tan,art|3|4|2|0");
}

}  // namespace
