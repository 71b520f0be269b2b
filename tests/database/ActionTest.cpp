#include "Fixture.h"

namespace {

using Action = StartedDatabase;
using testing::ElementsAre;

// Pays 240 coins for collection 1, gives 2 hints in an action of its own inside, and then asks for `last`.
struct Purchase {
  LocalDBManager& db;
  std::vector<bool> settled;

  bool run(const std::function<bool()>& last) {
    return db.storeTogether([&] {
      db.afterAction([this](bool stored) { settled.push_back(stored); });
      return db.setUserCoins(960) && db.storeTogether([&] { return db.setUserHints(12); }) &&
             db.setCollectionBought(1) && last();
    });
  }
};

TEST_F(Action, IsStoredWholeOrNotAtAll) {
  struct Case {
    const char* name;
    const char* refusedTable;
    bool lastAnswer;
    const char* stored;
  } cases[] = {
      {"all stored", nullptr, true, "960|12|1"},
      {"a statement fails", "Sublevel", true, "1200|10|0"},
      {"the action gives up", nullptr, false, "1200|10|0"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    sql("UPDATE UserData SET Coins = 1200, Hints = 10");
    sql("UPDATE Sublevel SET Bought = 0");
    if (each.refusedTable) refuseUpdates(each.refusedTable);

    Purchase purchase{db};
    const bool all = each.stored == std::string("960|12|1");
    EXPECT_EQ(purchase.run([&] { return each.lastAnswer; }), all);
    EXPECT_THAT(purchase.settled, ElementsAre(all));
    if (each.refusedTable) sql(std::string("DROP TRIGGER Refuse") + each.refusedTable);
    EXPECT_EQ(sql("SELECT Coins, Hints, (SELECT Bought FROM Sublevel WHERE Sublevelid = 1) FROM UserData"),
              each.stored);
  }
}

// Once a statement has failed, SQLite may have ended the transaction itself, and anything more would be stored alone.
TEST_F(Action, StoresNothingMoreOnceAStatementHasFailed) {
  sql("CREATE TRIGGER Refuse BEFORE UPDATE ON Sublevel BEGIN SELECT RAISE(ROLLBACK, 'full'); END");
  EXPECT_FALSE(db.storeTogether([&] {
    db.setCollectionBought(1);
    return db.setUserCoins(5);
  }));
  EXPECT_EQ(sql("SELECT Coins FROM UserData"), "1200");
}

TEST_F(Action, OutsideAnActionMemoryIsSettledAtOnce) {
  bool settled = false;
  db.afterAction([&](bool stored) { settled = stored; });
  EXPECT_TRUE(settled);
}

}  // namespace
