/*
 * Each test puts pieces on the board, then leaves the game, starts a second player on the same
 * data folder, or makes the database refuse to store. It then compares what the board shows with
 * the text of the cells in the saved table. Cells that a test changes by SQL are written between
 * pressing back and continuing, so that the game has to read them again.
 */
#include "database/LocalDBHelper.h"
#include "gameplay/Playing.h"
#include "support/FaultyDisk.h"

namespace {

using SavedGame = Playing;

// The first drop lies 20 units off and the taps turn the piece there, a quarter each, so three
// taps reach upright from the other three angles. The last drop then sets the exact place.
void dropUpright(support::Table& table, Cell home, Vec2 at) {
  table.dropOnBoard(home, at + Vec2{0, 20});
  for (int tap = 0; tap < 3 && table.whereIs(home).rotation != 0; ++tap) {
    table.pickUp(home);
    table.letGo();
  }
  table.dropOnBoard(home, at);
}

TEST(KilledGame, ComesBackWithItsLooseTurnedGroupedAndLockedPieces) {
  const support::TemporaryFolder data;
  const support::Player::Options device{.set = ResolutionSet::kHD, .dataFolder = data.path()};
  support::playEarlier(device, [](support::Player& player) {
    support::Table table(player);
    player.startPuzzle({.side = 6, .rotation = true});
    table.dragHome({0, 0});
    dropUpright(table, {2, 2}, {700, 900});
    dropUpright(table, {3, 2}, {895, 900});
    dropUpright(table, {4, 4}, {300.5f, 200.25f});
    player.tap(&table.piece({4, 4}));
  });

  support::Player player(device);
  support::Table table(player);
  player.continuePuzzle();

  // Of 36 pieces one is locked, two are grouped and one is loose, which leaves 32.
  EXPECT_EQ(table.count(kTray), 32);
  EXPECT_EQ(table.whereIs({0, 0}).place, kLocked);
  // It was dropped at 895. Joining moved it to 900, a cell's 200 units from its neighbour at 700.
  EXPECT_EQ(table.whereIs({3, 2}), (Whereabouts{kGrouped, {900, 900}, 0, {2, 2}}));
  EXPECT_EQ(table.whereIs({4, 4}), (Whereabouts{kLoose, {300.5f, 200.25f}, 90}));
}

// A lock can't be made again, so the next move that can be stored stores the whole board.
TEST_F(SavedGame, MovesThatCannotBeStoredAreToldAndStoredWithTheNextOne) {
  player.startPuzzle();
  const std::string inTray = savedCell({1, 1});
  // While this trigger stands, an update of the table aborts, so both cells keep the text they had
  // in the tray.
  support::sql("CREATE TRIGGER Refuse BEFORE UPDATE ON PuzzleData_4_4 BEGIN SELECT RAISE(ABORT, 'full'); END");
  table.dragHome({0, 0});
  table.dropOnBoard({1, 1}, {300, 200});
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  EXPECT_EQ(savedCell({0, 0}), inTray);
  EXPECT_EQ(savedCell({1, 1}), inTray);

  support::sql("DROP TRIGGER Refuse");
  table.dropOnBoard({2, 2}, {500, 200});
  // A cell holds "1" for a locked piece and "0" for one in the tray. Otherwise it holds the
  // piece's numbers.
  EXPECT_EQ(savedCell({0, 0}), "1");
  EXPECT_THAT(savedCell({1, 1}), testing::StartsWith("300.00,200.00,"));
  EXPECT_THAT(savedCell({2, 2}), testing::StartsWith("500.00,200.00,"));
  // One piece of 16 is 6.25 percent, stored as 6.
  EXPECT_EQ(support::sql("SELECT Percent FROM PuzzleData WHERE CurrentPlayMode"), "6");

  leaveAndContinue();
  EXPECT_EQ(placeOf({0, 0}), kLocked);
  EXPECT_EQ(placeOf({1, 1}), kLoose);
}

// A group lock whose commit fails stays on the board, is told, and is stored with the next move that can be.
TEST_F(SavedGame, AGroupLockThatCannotBeStoredIsToldAndStoredWithTheNextMove) {
  player.startPuzzle();
  table.dropOnBoard({1, 0}, {300, 300});
  // 140 to the right is 4 short of a cell's 144, near enough to join.
  table.dropOnBoard({2, 0}, {440, 301});
  ASSERT_EQ(placeOf({2, 0}), kGrouped);
  support::FaultyDisk disk;
  LocalDBHelper::getInstance()->CloseDBConnection();  // so that the next one opens on this disk
  disk.fillUp();

  table.dropOnBoard({1, 0}, home({1, 0}));
  EXPECT_EQ(placeOf({1, 0}), kLocked);
  EXPECT_EQ(placeOf({2, 0}), kLocked);
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  disk.makeRoom();
  EXPECT_NE(savedCell({2, 0}), "1");

  table.dropOnBoard({3, 3}, {500, 200});
  EXPECT_EQ(savedCell({1, 0}), "1");
  EXPECT_EQ(savedCell({2, 0}), "1");
  leaveAndContinue();
  EXPECT_EQ(placeOf({1, 0}), kLocked);
  EXPECT_EQ(placeOf({2, 0}), kLocked);
}

TEST_F(SavedGame, ItsGroupsAreRenumberedAndStoredAgain) {
  player.startPuzzle();
  player.pressBack();
  // The fourth number is the group. Here the numbers are 5 and 2, with gaps; after continuing they
  // are 1 and 0, and the cells are written back that way.
  support::sql(
      "UPDATE PuzzleData_4_4 SET Col_1_1 = '0,0,0,5,90,500,', Col_2_1 = '144,0,0,5,90,500,',"
      " Col_1_2 = '0,0,0,2,300,100,', Col_2_2 = '144,0,0,2,300,100,'");
  player.continuePuzzle();
  EXPECT_EQ(savedCell({2, 2}), "144.00,0.00,0,0,300.00,100.00,");
  EXPECT_EQ(savedCell({2, 1}), "144.00,0.00,0,1,90.00,500.00,");

  table.dropOnBoard({2, 3}, {444, 40});
  table.useAction("PiecesMoveOut.png");
  const auto before = table.layout();
  leaveAndContinue();
  EXPECT_EQ(table.layout(), before);
}

TEST_F(SavedGame, OneWithOddCellsCanStillBeFinished) {
  player.startPuzzle({.rotation = true});
  player.pressBack();
  // These cells hold an angle that is no quarter turn, group numbers at the ends of the int range,
  // places far off the board, one near the largest float, and text that is no number.
  support::sql(
      "UPDATE PuzzleData_4_4 SET Col_0_0 = '500,80,45,-1,', Col_0_1 = '350,80,-2147483647,-1,',"
      " Col_0_2 = '0,0,90,2147483647,500,500,', Col_0_3 = '0,0,0,-7,-1500,900,', Col_1_0 = '3e38,0,0,3,3e38,0,',"
      " Col_1_1 = 'nonsense'");
  player.continuePuzzle();

  table.solve();
  EXPECT_EQ(table.count(kLocked), 16);
}

}  // namespace
