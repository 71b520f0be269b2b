#include "Fixture.h"

#include "engine/system/Files.h"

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

// However an action begins, through the manager, a bare setter or the statement layer, its settlers hear how the
// outermost one ended, and a write that the file refused is told once, at that end, unless it harms nothing.
TEST_F(Action, EveryDoorSettlesAndTellsTheSameWay) {
  struct Case {
    const char* name;
    std::function<bool(LocalDBManager&)> act;
    const char* harmlessBecause;
    bool stored;
    int told;
  } cases[] = {
      {"a bare setter", [](LocalDBManager& db) { return db.setCollectionBought(1); }, nullptr, false, 1},
      {"two in an action",
       [](LocalDBManager& db) {
         return db.storeTogether([&] { return db.setUserCoins(5) && db.setCollectionBought(1); });
       },
       nullptr, false, 1},
      {"an action that gives up", [](LocalDBManager& db) { return db.setUserCoins(5) && false; }, nullptr, false, 0},
      {"a harmless write", [](LocalDBManager& db) { return db.setCollectionBought(1); }, "it is asked again", false, 0},
      {"a stored one", [](LocalDBManager& db) { return db.setUserCoins(5); }, nullptr, true, 0},
  };
  refuseUpdates("Sublevel");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    int told = 0;
    helper.TellFailuresWith([&] { ++told; });
    std::vector<bool> settled;
    const bool stored = helper.RunAction(
        [&] {
          db.afterAction([&](bool stored) { settled.push_back(stored); });
          return each.act(db);
        },
        each.harmlessBecause);
    EXPECT_EQ(stored, each.stored);
    EXPECT_THAT(settled, ElementsAre(each.stored));
    EXPECT_EQ(told, each.told);
  }
  const std::string log = engine::files::read("log").value();
  EXPECT_NE(log.find("A write could not be stored, which harms nothing: it is asked again"), log.npos);
}

}  // namespace
