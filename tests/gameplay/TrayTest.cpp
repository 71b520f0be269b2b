/*
 * Drives the tray's row by touch: scrolling, flinging, lifting pieces out and putting them back.
 * The fixture starts a 4 x 4 game, so each test begins with 16 pieces in the row. Positions of the
 * first, middle and last pieces tell how far the row has moved and whether it has opened for a
 * piece.
 */
#include "gameplay/Playing.h"

namespace {

struct Tray : Playing {
  Tray() { player.startPuzzle(); }

  float firstX() const { return table.tray().row().front()->position().x; }
  const Piece& inTheMiddle() const { return *table.tray().row()[8]; }

  void expectRowWithoutGaps() const {
    const auto& row = table.tray().row();
    for (std::size_t i = 1; i < row.size(); ++i) {
      // Slots may differ from the usual spacing by up to 4 units; a missing or doubled slot would
      // be off by about 168.
      EXPECT_NEAR(row[i]->position().x - row[i - 1]->position().x, 168.3f, 4) << "before slot " << i;
      EXPECT_FLOAT_EQ(row[i]->position().y, centreOf(&table.tray()).y);
    }
  }
};

TEST_F(Tray, EveryGameIsShuffledAnew) {
  const auto order = [&] {
    std::vector<int> cells;
    for (const Piece* piece : table.tray().row()) cells.push_back(piece->home().indexIn(4));
    return cells;
  };
  const std::vector<int> first = order();
  player.startPuzzle();

  EXPECT_THAT(order(), testing::UnorderedElementsAreArray(first));
  // 16 pieces can lie in about 2 x 10^13 orders, so a repeat by mere chance is no concern.
  EXPECT_NE(order(), first);
}

TEST_F(Tray, AShortPullScrollsAndAPieceDroppedOnTheTrayGoesBack) {
  const Vec2 start = inTheMiddle().position();
  player.touchDown(start);
  // 37 up is too short a pull to lift the piece, so the row takes the 20 to the left.
  player.touchMove(start + Vec2{-20, 37});
  player.touchUp(start + Vec2{-20, 37});
  const Vec2 slot = inTheMiddle().position();
  EXPECT_NEAR(slot.x, start.x - 20, 0.01f);

  player.touchDown(slot);
  player.touchMove(slot + Vec2{0, 40});
  player.touchMove(slot + Vec2{0, 150});
  // The piece has been lifted by the pull upwards, so it follows the finger sideways. Let go here
  // it is still over the tray, and returns to its slot.
  player.touchMove(slot + Vec2{90, 150});
  EXPECT_NEAR(inTheMiddle().position().x, slot.x + 90, 0.01f);
  player.touchUp(slot + Vec2{90, 150});

  EXPECT_EQ(inTheMiddle().position(), slot);
  EXPECT_EQ(table.count(kTray), 16);
}

TEST_F(Tray, AFlingRunsOnToTheEndAndSpringsBackButASlowDragStays) {
  const Vec2 middle = centreOf(&table.tray());
  player.touchDown(middle);
  // Each move follows a pause of 0.3 seconds, so the finger is too slow at the end to fling the
  // row.
  for (const float x : {30, 60}) {
    player.wait(0.3f);
    player.touchMove(middle + Vec2{x, 0});
  }
  player.touchUp(middle + Vec2{60, 0});
  const float rested = firstX();
  player.wait(1);
  EXPECT_EQ(firstX(), rested);

  player.drag(middle, middle + Vec2{250, 0}, 5);
  float farthest = firstX();
  // The row overshoots and then springs back, so its farthest point has to be caught frame by
  // frame.
  for (int frame = 0; frame < 300; ++frame, player.step()) farthest = std::max(farthest, firstX());
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(380), testing::Lt(410)));
  EXPECT_NEAR(firstX(), farthest - 64, 12);
}

TEST_F(Tray, AMouseThatReportsManyTimesAFrameFlingsAsFarAsAFinger) {
  const auto fling = [this](float direction, int movesPerFrame) {
    const float before = firstX();
    Vec2 at = centreOf(&table.tray());
    player.touchDown(at);
    for (int frame = 0; frame < 6; ++frame) {
      player.step();
      // Both ways cover 8 units a frame. The product is a float before it is divided, so 16 moves
      // are of 0.5 units each. A speed taken from single moves instead of from time would make the
      // two flings differ.
      for (int move = 0; move < movesPerFrame; ++move) player.touchMove(at += {direction * 8 / movesPerFrame, 0});
    }
    player.touchUp(at);
    player.wait(4);
    // The sign makes a fling to the left count as positive too.
    return direction * (firstX() - before);
  };
  const float byFinger = fling(1, 1);
  EXPECT_GT(byFinger, 200);
  EXPECT_NEAR(fling(-1, 16), byFinger, 10);
}

TEST_F(Tray, TheRowOpensForAPieceFromTheBoardAndClosesBehindIt) {
  table.dropOnBoard({1, 1}, {400, 200});
  expectRowWithoutGaps();
  // The distance from first to last piece doesn't change when the row scrolls, only when it opens
  // or closes. A held piece over the tray adds one slot of 168.
  const float closed = table.tray().row().back()->position().x - firstX();

  table.pickUp({1, 1});
  player.touchMove(centreOf(&table.tray()) + Vec2{0, 30});
  EXPECT_NEAR(table.tray().row().back()->position().x - firstX(), closed + 168, 0.01f);
  table.carryTo({300, 300});
  EXPECT_NEAR(table.tray().row().back()->position().x - firstX(), closed, 0.01f);
  EXPECT_EQ(table.whereIs({1, 1}), (Whereabouts{kLoose, {300, 300}}));

  player.touchMove(centreOf(&table.tray()) + Vec2{0, 30});
  table.letGo();
  EXPECT_EQ(table.tray().row().size(), 16u);
  expectRowWithoutGaps();
  EXPECT_EQ(savedCell({1, 1}), "0");
}

TEST_F(Tray, ASecondFingerTakesNothingWhileAPieceIsHeld) {
  table.dropOnBoard({1, 1}, {100, 100});
  for (const Cell held : {Cell{2, 2}, Cell{2, 2}}) {  // from the tray, then from the board
    table.pickUp(held);
    const float rowBefore = firstX();
    // The other finger tries the loose piece and then the tray, so it could either take a second
    // piece or scroll the row.
    for (const Vec2 elsewhere : {table.onScreen({100, 100}), centreOf(&table.tray())}) {
      player.touchDown(elsewhere, 1);
      player.touchMove(elsewhere + Vec2{50, 0}, 1);
      player.touchUp(elsewhere + Vec2{50, 0}, 1);
    }
    EXPECT_EQ(firstX(), rowBefore);
    table.carryTo({450, 450});
    table.letGo();

    EXPECT_EQ(table.whereIs(held), (Whereabouts{kLoose, {450, 450}}));
    EXPECT_EQ(table.whereIs({1, 1}), (Whereabouts{kLoose, {100, 100}}));
  }
}

}  // namespace
