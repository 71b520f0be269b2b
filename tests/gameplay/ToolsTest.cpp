/*
 * Uses the tools around the board: hints, moving pieces out of and into the tray, zoom and lock,
 * the background and picture views, and the rewarded video. A test sets up a known layout, taps
 * the tool's image, and checks the count of pieces by place, the saved cells or the hint balance.
 * The balance is compared with the one read at the start, as only the difference matters.
 */
#include "economy/EconomyManager.h"
#include "engine/scene/Screen.h"
#include "gameplay/Playing.h"

namespace {

using Tools = Playing;

TEST_F(Tools, AHintCostsOneAndLocksAPieceOrItsWholeGroup) {
  player.startPuzzle();
  const int hints = balances().hints;
  player.tapImage("IdeaButton.png");

  EXPECT_EQ(table.count(kLocked), 1);
  EXPECT_TRUE(player.sees(std::to_string(hints - 1)));
  EXPECT_THAT(player.device().analytics(), testing::Contains("LogSpendIAP|Hints|Puzzle|1|0|0"));

  player.startPuzzle();
  // This leaves the two pieces that are dropped next, 140 units apart, where they join into a
  // group.
  table.solve(2);
  table.dropOnBoard({3, 2}, {200, 400});
  table.dropOnBoard({3, 3}, {200, 260});
  ASSERT_EQ(table.count(kGrouped), 2);
  player.tapImage("IdeaButton.png");
  player.tapImage("IdeaButton.png");
  EXPECT_EQ(table.count(kLocked), 16);
  // Three taps cost two hints. The first game took one, and one more locked the group of two that
  // was left. The last tap found the board full and took nothing.
  EXPECT_EQ(balances().hints, hints - 2);
}

// A piece dropped by hand stays on the board when it can't be stored, but a hint is paid for. So
// the piece and the balance both stay as they were, and the next tap after the trigger is gone
// gives the hint and takes its price.
TEST_F(Tools, AHintWhosePieceCannotBeStoredCostsNothingAndPlacesNothing) {
  player.startPuzzle();
  const int hints = balances().hints;
  support::sql("CREATE TRIGGER Refuse BEFORE UPDATE ON PuzzleData_4_4 BEGIN SELECT RAISE(ABORT, 'full'); END");
  player.tapImage("IdeaButton.png");
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);

  EXPECT_EQ(table.count(kLocked), 0);
  EXPECT_EQ(balances().hints, hints);
  EXPECT_TRUE(player.sees(std::to_string(hints)));

  support::sql("DROP TRIGGER Refuse");
  player.tapImage("IdeaButton.png");
  EXPECT_EQ(table.count(kLocked), 1);
  EXPECT_EQ(balances().hints, hints - 1);
}

TEST_F(Tools, HintsTurnPiecesUprightAndStopWhenNoneIsLeft) {
  // Adding the difference makes the balance exactly 10, whatever it was before.
  EconomyManager::getInstance()->IncrementHints(10 - balances().hints, false);
  player.startPuzzle({.rotation = true});
  // Three taps more than there are hints, so the last ones must neither lock a piece nor take the
  // balance below 0.
  for (int tap = 0; tap < 13; ++tap) player.tapImage("IdeaButton.png");

  EXPECT_EQ(table.count(kLocked), 10);
  EXPECT_EQ(balances().hints, 0);
  for (const Cell cell : allCells(4)) {
    // Only locked pieces have to be upright; the others may lie at the angle they were dealt.
    EXPECT_TRUE(placeOf(cell) != kLocked || table.piece(cell).image()->rotation() == 0);
  }
}

TEST_F(Tools, MoveOutScattersTheTrayAndMoveInGathersTheLoosePieces) {
  player.startPuzzle();
  table.dragHome({3, 3});
  table.dropOnBoard({1, 1}, {100, 300});
  table.dropOnBoard({2, 1}, {240, 300});

  table.useAction("MoveEdgesEmpty.png");
  table.useAction("PiecesMoveOut.png");
  // A 4 x 4 board has 12 edge pieces. The corner {3, 3} is locked, so 11 go out, while the two
  // inner pieces left in the tray stay there. The pair on the board counts as grouped, not loose.
  EXPECT_EQ(table.count(kLoose), 11);
  EXPECT_EQ(table.whereIs({0, 0}), (Whereabouts{kLoose, {537, 573}}));
  // The fourth number is -1 for a loose piece, which belongs to no group.
  EXPECT_EQ(savedCell({0, 3}), "37.00,505.00,0,-1,0.00,0.00,");

  table.useAction("MoveEdgesFilled.png");
  table.useAction("PiecesMoveOut.png");
  EXPECT_EQ(table.count(kTray), 0);

  table.useAction("PiecesMoveIn.png");
  // The 11 edge pieces and the 2 inner ones go back. The joined pair stays on the board and the
  // corner stays locked: 13 + 2 + 1 = 16.
  EXPECT_EQ(table.count(kTray), 13);
  EXPECT_EQ(savedCell({0, 3}), "0");
  table.solve();
  EXPECT_EQ(table.count(kLocked), 16);
}

// One game runs through eight rounds, each interruption with a piece held from the tray and from
// the board. What the finger does after the interruption must change nothing.
TEST_F(Tools, AToolOrTheBackKeyEndsTheDragOfAnotherFinger) {
  const std::function<void()> interruptions[] = {
      [&] { table.board().RevealPuzzlePiece(); }, [&] { table.board().MoveInPuzzlePieces(); },
      [&] { table.board().MoveOutPuzzlePieces(false); }, [&] { leaveAndContinue(); }};
  player.startPuzzle();
  for (const auto& interrupt : interruptions) {
    for (const bool fromTray : {true, false}) {
      // Brings back what the last round left loose, so that the row has a front piece to take.
      table.useAction("PiecesMoveIn.png");
      const Cell held = table.tray().row().front()->home();
      if (!fromTray) table.dropOnBoard(held, {290, 290});
      table.pickUp(held);
      // Held over the tray, the piece is where the row opens for it, so the interruption also has
      // to deal with that gap.
      player.touchMove(centreOf(&table.tray()) + Vec2{0, 30});

      interrupt();
      const auto after = table.layout();
      table.carryTo({200, 200});
      table.letGo();

      EXPECT_EQ(table.layout(), after);
      // Pieces counted as being in the tray must match the row's length, or one was lost from the
      // row or left in it twice.
      EXPECT_EQ(table.count(kTray), std::ssize(table.tray().row()));
    }
  }
}

TEST_F(Tools, TheBoardPansWithinItsLimitsUnlessItIsLocked) {
  player.startPuzzle();
  const Vec2 middle = centreOf(&table.board());
  // {288, 288} is the middle of a board of 576 units, so this is how far the board has moved from
  // where it began.
  const auto panned = [&] { return table.onScreen({288, 288}) - middle; };

  player.drag(middle, middle + Vec2{300, 0}, 30);
  // At this zoom the board stops after 250 of the 300 units.
  EXPECT_NEAR(panned().x, 250, 0.01f);

  player.tapImage("MagnifyButton.png");
  player.tapImage("MagnifyPlusPlusButton.png");
  player.tapImage("UnLockButton.png");
  player.drag(middle, middle + Vec2{300, 0});
  // The lock holds the board still. The 250 from before are gone as well, so the taps on the zoom
  // buttons have brought it back to the middle.
  EXPECT_NEAR(panned().length(), 0, 0.01f);
  EXPECT_FLOAT_EQ(table.board().square().worldBounds().width, 3 * 576);

  player.tapImage("LockButton.png");
  player.drag(middle, middle + Vec2{300, 0});
  // At three times the size the limit lies farther out, and the whole 300 go through.
  EXPECT_NEAR(panned().x, 300, 0.01f);
}

TEST_F(Tools, ThePictureHidesTheBoardAndWhatLayUnderItComesBack) {
  player.startPuzzle();
  table.dropOnBoard({1, 1}, {288, 288});
  player.tapImage("Tray_LeftShow.png");
  player.tapImage("PuzzleBGHolder.png");
  player.tapImage("PuzzleBg5_small.png");
  EXPECT_NE(player.image("PuzzleBg5.png"), nullptr);
  EXPECT_EQ(player.image("PuzzleAllBgs.png"), nullptr);

  player.tapImage("EyeButton.png");
  EXPECT_FLOAT_EQ(player.image("Image4Puzzle.png")->worldBounds().width, 576);
  EXPECT_THAT(player.shown<Piece>(), testing::IsEmpty());
  EXPECT_FALSE(player.sees("Move in"));
  // With the picture shown this drag has no piece to take, so the piece is still at {288, 288} at
  // the end.
  table.dropOnBoard({1, 1}, {100, 100});

  player.tapImage("EyeCloseButton.png");
  EXPECT_TRUE(player.sees("Move in"));
  EXPECT_EQ(player.shown<Piece>().size(), 1u);
  EXPECT_EQ(table.whereIs({1, 1}), (Whereabouts{kLoose, {288, 288}}));
}

struct CroppedFrame : testing::TestWithParam<engine::Size> {};

TEST_P(CroppedFrame, KeepsEveryButtonOfTheGameScreenInView) {
  support::Player player({.screen = GetParam()});
  player.startPuzzle();
  player.tapImage("Tray_LeftShow.png");

  for (const char* name : {"BackButton.png", "AdsButton.png", "Tray_RightShow.png", "MoveEdgesEmpty.png"}) {
    const engine::Rect button = player.image(name)->worldBounds();
    // The button is shrunk by a fifth of its width first, so a rim that is slightly cut off still
    // passes.
    EXPECT_TRUE(engine::screen::visibleRect().encloses(button.grownBy(-0.2f * button.width))) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, CroppedFrame, testing::Values(engine::Size{600, 880}, engine::Size{560, 800}));

TEST_F(Tools, ARewardedVideoEarnsOneHintAndTheNextHasToWait) {
  const int hints = balances().hints;
  player.device().settle();
  player.startPuzzle();
  player.wait(61);
  player.tapImage("AdsButton.png");
  player.device().settle();
  player.wait(5.1f);
  EXPECT_EQ(balances().hints, hints + 1);
  EXPECT_TRUE(player.sees(std::to_string(hints + 1)));

  // The first tap came after a minute in the game. This one follows within seconds of the reward
  // and gets the message instead of a video.
  player.tapImage("AdsButton.png");
  player.waitUntil([&] { return player.sees("Reward video are not available! please try later"); });
}

}  // namespace
