/*
 * Runs the game's writes against a full disk and checks three things: whether the player is told,
 * what the database file still holds, and what the managers then report. A test prepares its rows
 * with plain SQL, hands one action to the full disk, and then reads the file again once the disk
 * works. Where a loss matters, the same call is repeated on the working disk to show that it
 * catches up.
 */
#include <gmock/gmock.h>

#include "core/services/GlobalSettingManager.h"
#include "core/services/PropertyManager.h"
#include "database/LocalDBHelper.h"
#include "economy/DailyPuzzleManager.h"
#include "economy/QuestManager.h"
#include "economy/RatingManager.h"
#include "generation/GeneratePuzzleHelper.h"
#include "online/FBConnectManager.h"
#include "support/Database.h"
#include "support/FaultyDisk.h"
#include "support/Installation.h"

using support::sql;

namespace {

// Writes that a full disk refuses, and what the player hears of it.
struct Unstored : testing::Test {
  Unstored() {
    helper.TellFailuresWith([this] { ++told; });
  }

  // `act` on a disk that refuses every write and sync; true when its last action failed for want of room.
  bool onAFullDisk(const std::function<void()>& act) {
    // The connection is closed first so that the action has to open the file anew, on the faulty
    // disk. It is closed again while that disk is still in place, so that no connection opened
    // there serves the checks that follow.
    helper.CloseDBConnection();
    const support::FaultyDisk disk(support::FaultyDisk::kFull, 1);
    act();
    helper.CloseDBConnection();
    return helper.LastActionFailedToStore();
  }

  static std::string ratingCell() { return sql("SELECT Param2 FROM Settings WHERE Id = 1"); }

  // Members are initialised in the order of declaration, so the installation stands before the two
  // managers are fetched.
  support::Installation game;
  LocalDBHelper& helper = *LocalDBHelper::getInstance();
  RatingManager& rating = *RatingManager::GetInstance();
  int told = 0;
};

TEST_F(Unstored, ARatingAnswerThatIsLostIsToldAndThePromptFollowsTheFile) {
  game.goToDay(5);
  rating.Initialize();
  ASSERT_TRUE(rating.IsRatingShow());
  rating.RatingShownForCurrentDays();

  // The file still holds "0,5,", so the question stays open. Day 5 is already noted, which keeps
  // the prompt away today, and day 10 differs from it, which brings it back.
  EXPECT_TRUE(onAFullDisk([&] { rating.SetRatingDone(); }));

  EXPECT_EQ(told, 1);
  EXPECT_EQ(ratingCell(), "0,5,");
  EXPECT_TRUE(rating.IsRatingCheckRequired());
  EXPECT_FALSE(rating.IsRatingShow());
  game.goToDay(10);
  EXPECT_TRUE(rating.IsRatingShow());
}

// Each is logged with what follows from it, and told to nobody; the file keeps what it held.
TEST_F(Unstored, AWriteWhoseLossHarmsNothingIsNotTold) {
  sql("INSERT OR REPLACE INTO SurfaceDialogData VALUES (" + std::to_string(kSurfaceSocialConnect) + ", 1, 3)");
  // The query for the invitation's day needs a row to read, so one with day 0 is added if the
  // table is empty.
  sql("INSERT INTO LastInviteAction SELECT 0 WHERE NOT EXISTS (SELECT * FROM LastInviteAction)");
  game.goToDay(5);
  const struct {
    const char* name;
    std::function<void()> act;
    std::string held;
  } cases[] = {
      {"the consent", [] { PropertyManager::getInstance()->SetConsentAccepted(); }, "SELECT Param4 FROM Settings"},
      {"the notification popup's mark", [] { PropertyManager::getInstance()->SetNotificationPopupShown(); },
       "SELECT Param3 FROM Settings"},
      {"the rating prompt's mark", [this] { rating.RatingShownForCurrentDays(); }, "SELECT Param2 FROM Settings"},
      {"the invitation's day", [] { GlobalSettingManager::getInstance()->IsTimeForInviteAction(); },
       "SELECT Day FROM LastInviteAction"},
      {"the social-connect count", [] { FBConnectManager::getInstance()->ProcessFBConnectData(1, 3); },
       "SELECT SubType, Count FROM SurfaceDialogData"},
      {"the next pattern", [] { GeneratePuzzleHelper::getInstance()->IncrementPuzzleCombination(); },
       "SELECT Arrows FROM UserData"},
  };
  for (const auto& [name, act, held] : cases) {
    SCOPED_TRACE(name);
    const std::string before = sql(held);
    EXPECT_TRUE(onAFullDisk(act));
    // The count is never reset between the cases, so zero here also covers those that ran before.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(sql(held), before);
  }
}

TEST_F(Unstored, ANewDaysQuestsThatCannotBeResetAreToldAndShownAsTheFileHoldsThem) {
  QuestManager& quests = *QuestManager::getInstance();
  quests.Initialize();
  sql("UPDATE Quest SET progress = 2");
  // All rows are folded into one text such as "3:2,4:2", so a single comparison covers the
  // progress of them all.
  const std::string progress = "SELECT group_concat(Id || ':' || progress) FROM Quest WHERE questtype = 1";
  const std::string stored = sql(progress);
  game.goToDay(1);

  EXPECT_TRUE(onAFullDisk([&] { quests.Initialize(); }));

  EXPECT_EQ(told, 1);
  EXPECT_EQ(sql(progress), stored);
  // The quests in memory must show 2 as well. A reset made there but not in the file would show
  // the player a progress that is lost at the next start.
  for (const auto& [id, quest] : quests.GetAllQuests()) EXPECT_EQ(quest.progress, 2) << id;

  quests.Initialize();
  for (const auto& [id, quest] : quests.GetAllQuests()) {
    if (quest.questType == _QuestData::kDaily) {
      EXPECT_EQ(quest.progress, 0) << id;
    }
  }
  // The colon stands before the progress, so a quest whose id is 2 can't be mistaken for one that
  // still has progress 2.
  EXPECT_THAT(sql(progress), testing::Not(testing::HasSubstr(":2")));
}

TEST_F(Unstored, DailyPuzzlesThatCannotBeOpenedAreToldAndOpenedAtTheNextCheck) {
  game.goToDay(400);
  const std::string opened = "SELECT count(*) FROM DPChildlevel WHERE Unlocked = 1";
  const std::string before = sql(opened);

  EXPECT_TRUE(onAFullDisk([] { DailyPuzzleManager::getInstance()->Initialize(); }));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(sql(opened), before);

  // The failed attempt must not count as done: the same call on a working disk has to open more
  // puzzles than before.
  DailyPuzzleManager::getInstance()->Initialize();
  EXPECT_GT(std::stoi(sql(opened)), std::stoi(before));
}

}  // namespace
