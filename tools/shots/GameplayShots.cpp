/*
 * Arranges the game screen for screenshots: a puzzle half done, with its tools in use, and solved.
 * The functions start a puzzle through Player and move pieces through Table, and magnify() builds
 * on playHalfway(). The constants at the end register each state under its name.
 */
#include "Shot.h"
#include "support/Table.h"

using support::Player;
using support::Table;

namespace {

void playHalfway(Player& player) {
  player.startPuzzle({.side = 6});
  Table table(player);
  table.solve(21);
  const float cell = table.tray().GetPieceSize().width;
  // Three tenths of a cell off in x and two tenths in y from the home of another cell, so the
  // piece lies loose. The next one lands 0.9 of a cell further along x.
  const engine::Vec2 spot = table.board().homeOf({4, 1}) - engine::Vec2{0.3f, 0.2f} * cell;
  table.dropOnBoard({3, 3}, spot);
  table.dropOnBoard({4, 3}, spot + engine::Vec2{0.9f * cell, 0});
  table.dropOnBoard({4, 4}, table.board().homeOf({4, 4}) - engine::Vec2{0.2f, 0.4f} * cell);
  player.wait(0.5f);
}

void scatterTurnedPieces(Player& player) {
  player.startPuzzle({.side = 10, .rotation = true});
  for (const char* image : {"Tray_LeftShow.png", "MoveEdgesEmpty.png", "PiecesMoveOut.png", "PuzzleBGHolder.png"}) {
    player.tapImage(image);
  }
}

void magnify(Player& player) {
  playHalfway(player);
  for (const char* image : {"MagnifyButton.png", "MagnifyPlusButton.png", "UnLockButton.png", "MagnifyButton.png"}) {
    player.tapImage(image);
  }
}

void showPicture(Player& player) {
  player.startPuzzle();
  player.tapImage("EyeButton.png");
}

auto solveAndWait(int side, float seconds) {
  // Copies side and seconds, since the function is called long after solveAndWait() has returned.
  return [=](Player& player) {
    player.startPuzzle({.side = side});
    Table(player).solve();
    player.wait(seconds);
  };
}

const Shot kHalfway("game", playHalfway);
const Shot kActions("game-actions", scatterTurnedPieces);
const Shot kMagnified("game-magnified", magnify);
const Shot kPicture("game-picture", showPicture);
// A side of 20 makes 400 pieces. The two solved shots differ in size and in the wait after the
// last piece.
const Shot kSolved("game-solved-400", solveAndWait(20, 0.5f));
const Shot kCelebration("game-celebration", solveAndWait(4, 2.5f));

}  // namespace
