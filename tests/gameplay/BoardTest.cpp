/*
 * Drags pieces about a board of four by four, with cells of 144, and checks where they come to
 * rest, how they join or lock and what is stored. A dropped piece may stay loose, join a neighbour
 * into a group or lock at home. Locking starts from an edge piece or beside a locked one, so the
 * inner pieces need an edge piece first.
 */
#include "engine/scene/Input.h"
#include "gameplay/Playing.h"

namespace {

struct Board : Playing {
  Board() { player.startPuzzle(); }

  // The two inner pieces of this row, the left one at `at`.
  void joinPair(int row, Vec2 at) {
    table.dropOnBoard({1, row}, at);
    // 140 and 1 are near enough to 144 and 0 for the pair to join, and the right piece then snaps
    // into line.
    table.dropOnBoard({2, row}, at + Vec2{140, 1});
  }
};

TEST_F(Board, AnEdgePieceLocksAloneAndAnInnerOneOnlyBesideALockedOne) {
  table.dropOnBoard({1, 1}, home({1, 1}));
  EXPECT_EQ(placeOf({1, 1}), kLoose);
  // A loose piece stores its position, its rotation and -1 for no group; a locked one stores just
  // 1.
  EXPECT_EQ(savedCell({1, 1}), "216.00,360.00,0,-1,0.00,0.00,");

  table.dropOnBoard({1, 0}, home({1, 0}) + Vec2{35, 20});
  EXPECT_EQ(table.piece({1, 0}).position(), (Vec2{216, 504}));
  EXPECT_EQ(savedCell({1, 0}), "1");
  EXPECT_THAT(player.takeSounds(), testing::Contains("effect sounds/sfx/piecelocked.mp3"));

  // The limit is 36 for this cell size, so 37 misses and 35 locks, even in the middle of a drag.
  table.dropOnBoard({1, 1}, home({1, 1}) + Vec2{37, 0});
  EXPECT_EQ(placeOf({1, 1}), kLoose);
  table.pickUp({1, 1});
  table.carryTo(home({1, 1}) + Vec2{35, 0});
  table.carryTo({500, 100});  // the lock has ended the drag
  table.letGo();
  EXPECT_EQ(table.piece({1, 1}).position(), home({1, 1}));
  // Two of 16 pieces are 12.5 percent, cut to 12.
  EXPECT_EQ(support::sql("SELECT Percent FROM PuzzleData WHERE CurrentPlayMode"), "12");
}

TEST_F(Board, NeighboursJoinInLineAndTheLeftOneIsTriedFirst) {
  table.dropOnBoard({1, 2}, {100, 150});
  table.dropOnBoard({2, 1}, {240, 290});
  // This is exactly the place to the right of the first piece, but the two do not belong together
  // in the picture.
  table.dropOnBoard({3, 3}, {244, 150});
  EXPECT_EQ(table.count(kLoose), 3) << "those are no neighbours";
  table.dropOnBoard({3, 3}, {480, 450});

  // The drop reaches both the piece on its left and the one above. The left one wins, so it snaps
  // to 100 + 144 = 244 and 150, and the upper one stays loose.
  table.dropOnBoard({2, 2}, {241, 152});
  EXPECT_EQ(table.whereIs({2, 2}), (Whereabouts{kGrouped, {244, 150}, 0, {1, 2}}));
  EXPECT_EQ(placeOf({2, 1}), kLoose);
  // A grouped piece stores its place relative to the group, then the rotation, the group's number
  // and the group's position: 244 - 144 = 100.
  EXPECT_EQ(savedCell({1, 2}), "-144.00,0.00,0,0,244.00,150.00,");

  table.dropOnBoard({2, 1}, {245, 280});
  EXPECT_EQ(table.whereIs({2, 1}), (Whereabouts{kGrouped, {244, 294}, 0, {1, 2}}));
}

TEST_F(Board, ADraggedGroupAbsorbsAnotherAndLocksBesideALockedPiece) {
  joinPair(1, {100, 480});
  joinPair(2, {300, 90});
  table.dropOnBoard({1, 2}, {101, 340});
  // The dragged group stays where it was dropped and the other moves to it: 101 + 144 = 245 and
  // 340 + 144 = 484.
  EXPECT_EQ(table.whereIs({2, 1}), (Whereabouts{kGrouped, {245, 484}, 0, {1, 1}}));
  EXPECT_THAT(savedCell({2, 1}), testing::HasSubstr(",0,1,"));

  table.dropOnBoard({1, 1}, home({1, 1}));
  EXPECT_EQ(table.count(kGrouped), 4) << "inner pieces do not lock by themselves";

  // A locked edge piece next to {1, 2} lets the whole group of four lock at once, making five.
  table.dragHome({0, 2});
  table.dropOnBoard({1, 1}, home({1, 1}) + Vec2{-20, 2});
  EXPECT_EQ(table.count(kLocked), 5);
  EXPECT_EQ(savedCell({2, 2}), "1");
}

TEST_F(Board, AGroupFollowsTheFingerAcrossTheBoardButNotIntoTheTray) {
  table.dropOnBoard({0, 1}, {560, 450});
  table.dropOnBoard({1, 1}, {600, 450});
  table.pickUp({0, 1});
  for (float x = 540; x >= 20; x -= 20) table.carryTo({x, 100});
  player.touchMove(centreOf(&table.tray()));
  table.letGo();
  // Over the tray the group stays at its last place on the board, (20, 100), with this piece 144
  // further right.
  EXPECT_EQ(table.whereIs({1, 1}), (Whereabouts{kGrouped, {164, 100}, 0, {0, 1}}));

  table.dropOnBoard({1, 1}, home({1, 1}) + Vec2{30, 30});
  EXPECT_EQ(table.count(kLocked), 2) << "its edge piece came near home";
}

TEST_F(Board, TheLastPieceToArriveIsPickedAndACancelledDragIsNotStored) {
  table.dropOnBoard({1, 1}, {400, 150});
  table.dropOnBoard({2, 2}, {420, 160});
  const std::string stored = savedCell({2, 2});

  // The touch lands where both pieces overlap, so it takes {2, 2}, which was dropped later.
  table.pickUp({1, 1});
  table.carryTo({150, 400});
  engine::input::cancelAllTouches();

  EXPECT_EQ(table.whereIs({2, 2}), (Whereabouts{kLoose, {150, 400}}));
  EXPECT_EQ(savedCell({2, 2}), stored);
}

TEST_F(Board, APieceKeepsItsSizeThroughAVisitToTheTrayWhileMagnified) {
  table.dropOnBoard({1, 1}, {288, 288});
  const float width = table.piece({1, 1}).image()->worldBounds().width;
  player.tapImage("MagnifyButton.png");
  player.tapImage("MagnifyPlusButton.png");

  table.pickUp({1, 1});
  player.touchMove(centreOf(&table.tray()) + Vec2{0, 30});
  table.carryTo({288, 288});
  table.letGo();

  EXPECT_NEAR(table.piece({1, 1}).image()->worldBounds().width, 2 * width, 0.01f);
}

TEST_F(Playing, ATapTurnsALoosePieceAndOnlyAnUprightOneLocks) {
  player.startPuzzle({.rotation = true});
  const Cell corner{0, 0};
  table.dropOnBoard(corner, {300, 300});
  // Three quarter turns are enough to reach 270 from any starting rotation, and one more tap sets
  // the piece upright.
  for (int tap = 0; tap < 3 && table.whereIs(corner).rotation != 270; ++tap) player.tap(&table.piece(corner));
  EXPECT_THAT(savedCell(corner), testing::HasSubstr(",270,"));

  table.dropOnBoard(corner, home(corner));
  EXPECT_EQ(table.whereIs(corner), (Whereabouts{kLoose, home(corner), 270}));

  player.tap(&table.piece(corner));
  table.dropOnBoard(corner, home(corner) + Vec2{1, 0});
  EXPECT_EQ(placeOf(corner), kLocked);
}

}  // namespace
