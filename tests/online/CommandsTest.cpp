/*
 * Feeds command lists from a scripted server to the user and global command managers and follows
 * them through the database. A fetch only stores commands as pending, and a later run carries them
 * out and marks them completed. The tests repeat fetches, damage single fields, make a credit fail
 * and restart the game, and then look at the stored rows and at the effects on coins, ads and
 * words.
 */
#include "core/services/GlobalSettingManager.h"
#include "online/CommandsManagers.h"
#include "online/GameServer.h"
#include "support/Heard.h"

using namespace support;

namespace {

class Commands : public GameServer {
 protected:
  void fetchUserCommands(const std::string& members, int status = 200) {
    ask(NetworkServer::GetUserCommands, UserCommandsManager::getInstance(), members, nullptr, status);
  }
};

TEST_F(Commands, AUsersCommandIsStoredAndRunOnceHoweverOftenItArrives) {
  const int before = coins();
  Heard<EventEconomyChanged> announced;
  fetchUserCommands(kCommands);
  // The second fetch comes before any run, so the command's id has to keep the list from being
  // stored twice.
  fetchUserCommands(kCommands);
  EXPECT_EQ(sql("SELECT Id, Type, Quantity, Reason, Executeon, Data, Completed FROM UserCommands"),
            R"(1|4|25|refer|now|{"a":[1,2.5]}|0; 2|3|0||||0)");

  runCommands();
  // A fetch after the run must not set the completed rows back to pending, or the next run would
  // credit another 25 coins.
  fetchUserCommands(kCommands);
  runCommands();

  EXPECT_EQ(coins(), before + 25);
  ASSERT_EQ(announced.size(), 1);
  EXPECT_EQ(announced[0].strTitle + announced[0].strMessage, "User Refer Reward 25 Coins have been credited");
  EXPECT_EQ(sql("SELECT EnableAds FROM UserData"), "0");
  EXPECT_FALSE(GlobalSettingManager::getInstance()->IsAdsEnabled());
  EXPECT_EQ(sql("SELECT Completed FROM UserCommands"), "1; 1");
}

TEST_F(Commands, AMalformedCommandIsSkippedAndTheOthersCount) {
  // Each pair swaps a sound fragment for a faulty one that affects command 1 only. 4294967297 is
  // 2^32 + 1 and would become a valid 1 if cut to 32 bits, and the bytes C3 followed by a bracket,
  // and FF, are not valid UTF-8.
  const std::pair<std::string, std::string> faults[] = {
      {R"("cmdId": 1)", R"("cmdId": "1")"},
      {R"("cmdId": 1)", R"("cmdId": 4294967297)"},
      {R"("cmdId": 1)", R"("cmdId": 1e999)"},
      {R"("25")", "25"},
      {R"("25")", R"("99999999999")"},
      {"refer", "\xC3("},
      {R"("a")", "\"\xFF\""},
      {"executeon", "later"},
      {R"("userCmd")", "null"},
  };
  for (const auto& [sound, faulty] : faults) {
    // Emptied each time, so that a row from an earlier fault cannot pass for this one's result.
    sql("DELETE FROM UserCommands");
    fetchUserCommands(replaced(kCommands, sound, faulty));
    EXPECT_EQ(sql("SELECT Id FROM UserCommands"), "2") << faulty;
  }
}

TEST_F(Commands, AReferRewardThatCannotBeCreditedStaysPending) {
  const int before = coins();
  // The trigger makes the database refuse any change of coins. Command 2 does not touch them and
  // still completes.
  sql("CREATE TRIGGER Refuse BEFORE UPDATE OF Coins ON UserData BEGIN SELECT raise(ABORT, 'refused'); END");
  fetchUserCommands(kCommands);
  runCommands();
  EXPECT_EQ(sql("SELECT Completed FROM UserCommands"), "0; 1");

  sql("DROP TRIGGER Refuse");
  UserCommandsManager::getInstance()->Initialize();
  runCommands();
  // The failed attempt left nothing behind, so the reward counts once.
  EXPECT_EQ(coins(), before + 25);
  EXPECT_EQ(sql("SELECT Completed FROM UserCommands"), "1; 1");
}

TEST(PendingCommands, GlobalOnesRunAtTheNextStartInTheOrderOfTheirIds) {
  const TemporaryFolder data;
  playEarlier({.dataFolder = data.path()}, [](Player&) {
    sql("INSERT OR REPLACE INTO WordData (Sublevelid) VALUES (12)");
    // The command with the higher id arrives first. Run by id, 3 writes "tarn" and 9 then replaces
    // it with "last", while the order of arrival would leave "tarn".
    const HttpServer server({{.body = "{" + replaced(replaced(kCommands, "tarn", "last"), ": 3", ": 9") + "}"},
                             {.body = "{" + kCommands + "}"}});
    ServerAddresses::pointAllAt(server.url());
    for (int fetch = 0; fetch < 2; ++fetch) {
      NetworkServer::GetGlobalCommands({}, GlobalCommandsManager::getInstance(), nullptr);
      // Finishing each request before the next keeps the replies in their scripted order.
      finishRequests();
    }
    EXPECT_EQ(sql("SELECT Id, Completed FROM GlobalCommands ORDER BY Id"), "3|0; 9|0");
  });

  Player player({.dataFolder = data.path()});
  // Nothing here runs the commands by hand; the restarted game has to do so during this wait.
  player.wait(5.1f);

  EXPECT_EQ(sql("SELECT Completed FROM GlobalCommands"), "1; 1");
  EXPECT_EQ(sql("SELECT Word, ListOfWords, NumOfRows, NumOfColumns, NumOfWords FROM WordData WHERE Sublevelid = 12"),
            "last|ant,art|4|5|2");
}

}  // namespace
