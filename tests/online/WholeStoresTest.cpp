/*
 * Checks that an action of several writes is stored whole or not at all when the disk fails. Each
 * path first runs without a fault, which yields the expected end state and the number of disk
 * operations; then it runs once for each of them, with that one failing. Between the tries the
 * tables are put back from copies and the economy is loaded again, so that each try starts from
 * the same state. A further test fills the disk during a referral payment and then lets it
 * succeed.
 */
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBHelper.h"
#include "economy/EconomyManager.h"
#include "online/CommandsManagers.h"
#include "online/GameServer.h"
#include "online/ServerCommands.h"
#include "support/FaultyDisk.h"
#include "support/Heard.h"

namespace {

using support::FaultyDisk;

// What the game server's paths store, with the disk failing at each write and sync of one in turn.
class WholeStores : public GameServer {
 protected:
  // One action to be tried. A table that act writes but tables leaves out would carry changes from
  // one try into the next.
  struct Path {
    const char* name;
    std::vector<std::string> tables;  // all that it writes, put back as they were before each try
    std::string held;                 // a query of what it stores
    std::function<void()> act;
  };

  // Every try leaves the file as it was or as the path with no fault leaves it, and one that left it as it was has
  // been told.
  void expectWholeOrNothingAndTold(const Path& path) {
    SCOPED_TRACE(path.name);
    for (const std::string& table : path.tables) sql("CREATE TABLE Kept" + table + " AS SELECT * FROM " + table);
    const std::string before = sql(path.held);
    // Counts the operations without a fault. If this gives 12, the loop below makes 12 tries,
    // failing at operation 1, then 2, up to 12.
    const long writes = attempt(path, FaultyDisk::kNone, 0);
    const std::string after = sql(path.held);
    // Without a visible change, whole and nothing would look the same and the loop would prove
    // nothing.
    ASSERT_NE(after, before);
    ASSERT_GT(writes, 2);
    for (long at = 1; at <= writes; ++at) {
      SCOPED_TRACE(at);
      putBack(path);
      const std::size_t toldBefore = told();
      attempt(path, FaultyDisk::kFailure, at);
      const std::string held = sql(path.held);
      EXPECT_TRUE(held == before || held == after) << held;
      // A try may also end with everything stored in spite of the fault, and then no message is
      // required.
      if (held == before) {
        EXPECT_GT(told(), toldBefore);
      }
    }
    for (const std::string& table : path.tables) sql("DROP TABLE Kept" + table);
  }

 private:
  long attempt(const Path& path, FaultyDisk::Fault fault, long at) {
    // Closed before the disk is set up, so that the action opens the database anew on the faulty
    // disk, and closed again while that disk is in place, so that the writes of closing are
    // counted and can fail too.
    LocalDBHelper::getInstance()->CloseDBConnection();
    const FaultyDisk disk(fault, at);
    path.act();
    LocalDBHelper::getInstance()->CloseDBConnection();
    return disk.operations();
  }

  static void putBack(const Path& path) {
    for (const std::string& table : path.tables) {
      sql("DELETE FROM " + table);
      sql("INSERT INTO " + table + " SELECT * FROM Kept" + table);
    }
    // The balance in memory has to follow the tables, or the next try would add to coins that an
    // earlier one credited.
    EconomyManager::getInstance()->LoadData();
  }

  // The log keeps growing over the tries, so callers compare the count before and after.
  std::size_t told() const {
    return std::ranges::count_if(player.log(), [](const std::string& line) {
      return line.find("The player is told that it could not be saved") != line.npos;
    });
  }
};

TEST_F(WholeStores, ARestoreASocialLoginAndAReferralAreEachOneAction) {
  // Takes a few values from each of the four tables, so that a restore that reached only some of
  // them matches neither the old text nor the new one.
  const std::string restoreHeld =
      "SELECT (SELECT Hints || ',' || Coins || ',' || CurrentBadge FROM UserData), (SELECT Music FROM UserPref), "
      "(SELECT HintsUsed || ',' || StarsWon FROM Childlevel WHERE Childlevelid = 1), "
      "(SELECT group_concat(target || ',' || iteration) FROM (SELECT * FROM Quest WHERE Id IN (3, 7) ORDER BY Id))";
  // Has the id, type and quantity of the row inserted below, which is the row that gets marked as
  // completed.
  const _UserGlobalCommand referral{.kind = _UserGlobalCommand::kUser, .cmdType = 4, .cmdId = 1, .quantity = 25};
  sql("INSERT INTO UserCommands (Id, Type, Quantity, Completed) VALUES (1, 4, 25, 0)");

  const Path paths[] = {
      {"a restore",
       {"UserData", "UserPref", "Childlevel", "Quest"},
       restoreHeld,
       [&] {
         server.script({{.body = R"({"type": "7",)" + kPlayerState + "}"}});
         NetworkServer::Login({}, launchController(), nullptr);
         support::finishRequests();
       }},
      {"a social login",
       {"User"},
       "SELECT LoginType, Fbid, Name, Email FROM User",
       [] {
         // Set in each try, so that no try depends on what the one before left behind.
         GlobalSettingManager::getInstance()->setFirstLogin(true);
         EventFBLoginSuccess event;
         event.strFBId = "ann";
         event.strName = "Ann";
         event.strEmail = "ann@mail.example";
         fireEvent(event);
       }},
      {"a referral",
       {"UserData", "UserCommands"},
       "SELECT (SELECT Coins FROM UserData), (SELECT Completed FROM UserCommands WHERE Id = 1)",
       [&] {
         ProcessingManager::getInstance()->AddCommand(std::make_unique<UserCommands>(referral));
         // Runs until no command is left to process, so nothing stays queued for the next try.
         while (runCommands()) {
         }
       }},
  };
  for (const Path& path : paths) expectWholeOrNothingAndTold(path);
}

// The payment is announced only once it is stored, and the server hears of the command only then.
TEST_F(WholeStores, AReferralThatCannotBeStoredIsNotAnnounced) {
  sql("INSERT INTO UserCommands (Id, Type, Quantity, Completed) VALUES (1, 4, 25, 0)");
  const support::Heard<EventEconomyChanged> announced;
  LocalDBHelper::getInstance()->CloseDBConnection();
  {
    const FaultyDisk disk(FaultyDisk::kFull, 1);
    // Nothing is added to the queue by hand here: Initialize picks up the stored row that is not
    // completed.
    UserCommandsManager::getInstance()->Initialize();
    runCommands();
    // Closed while the disk is still full, so that nothing held back can be written once the disk
    // works again.
    LocalDBHelper::getInstance()->CloseDBConnection();
  }
  EXPECT_EQ(announced.size(), 0);
  EXPECT_EQ(sql("SELECT Completed FROM UserCommands"), "0");

  const int before = coins();
  // The row is still open, so the command is taken up a second time, and now the 25 coins are paid
  // and announced once.
  UserCommandsManager::getInstance()->Initialize();
  runCommands();
  EXPECT_EQ(coins(), before + 25);
  EXPECT_EQ(announced.size(), 1);
}

}  // namespace
