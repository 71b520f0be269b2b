/*
 * Times the game as a scripted Player works it: dragging a piece, opening a puzzle and reopening
 * one many times. Most figures compare a board of 400 pieces with a lighter case in the same
 * process, so state carries over between steps. In the opening measurement this matters most,
 * since the continued game is the one that the timed starts left in the database.
 */
#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "database/BoardTables.h"
#include "generation/GameOptionsView.h"
#include "support/Database.h"
#include "support/Table.h"

using support::Player;
using support::Table;

namespace {

constexpr int kRepetitions = 7;

// With every piece on the board: the last one loose, and in the finger.
double dragFrameMilliseconds(Player& player, int side) {
  Table table(player);
  player.startPuzzle({.side = side});
  table.solve(1);
  const Cell last{side - 1, side - 1};
  table.dropOnBoard(last, {200, 300});
  player.wait(1);
  table.pickUp(last);
  float x = 100;
  // Each frame moves the finger 2 further, so 121 of them take x from 102 to 342 and no frame
  // repeats a position.
  const double frame = bench::medianMilliseconds(121, [&] {
    table.carryTo({x += 2, 300});
    player.step();
    player.draw();
  });
  table.letGo();
  return frame;
}

// From the end of the button's bounce to the first frame of the game screen, drawn.
double untilPlayableMilliseconds(Player& player, const std::string& button, const std::function<void()>& prepare) {
  // Passed as the preparation, so opening the options and the button's bounce are not timed. The
  // label is looked up afresh because each repetition opens its screen anew.
  const auto press = [&] {
    prepare();
    player.draw();
    const engine::Vec2 at = support::centreOf(player.label(button));
    player.touchDown(at);
    player.touchUp(at);
    player.step(11);
  };
  const auto waitForBoard = [&] {
    while (player.screen() != kViewGame) player.step();
    player.draw();
  };
  return bench::medianMilliseconds(kRepetitions, waitForBoard, press);
}

double startMilliseconds(Player& player) {
  support::putOnDevice(player);
  return untilPlayableMilliseconds(player, "Start", [&] {
    support::openOptions(player);
    // Answered only if asked, so that a repetition after an earlier start still begins a new game.
    if (player.isOpen(kViewChooseContinuePopup)) player.tapText("Start New");
    support::choose(player, 20);
  });
}

const bench::Measurement kDragging("dragging", [] {
  Player player;
  const double few = dragFrameMilliseconds(player, 4);
  // The large board has 25 times the pieces, yet its frame may take at most 3 times as long.
  return bench::Rows{{"drag frame, 400 on the board / 16", dragFrameMilliseconds(player, 20), few, 3}};
});

const bench::Measurement kOpening("opening", [] {
  // Keeps OpenCV to one thread, so the baseline does not shrink with the number of cores.
  cv::setNumThreads(1);
  Player player;
  const double start = startMilliseconds(player);
  const double enlarge = bench::medianMilliseconds(kRepetitions, [&] {
    cv::Mat enlarged;
    cv::resize(cv::imread(player.dataFolder() + kPuzzleImageFile, cv::IMREAD_UNCHANGED), enlarged, {2400, 2400});
  });

  // Marks every cell, then takes back the last one, which leaves 20 * 20 - 1 = 399 locked. The row
  // must already exist, so this comes after the timed starts.
  support::sql("UPDATE PuzzleData_20_20 SET " + database::cellColumns(kGrid20x20, " = '1'"));
  support::sql("UPDATE PuzzleData_20_20 SET Col_19_19 = '0'");
  const double resume = untilPlayableMilliseconds(player, "Continue", [&] { support::openOptions(player); });

  return bench::Rows{{"Start to a board of 400 / decode and enlarge", start, enlarge, 12},
                     {"continue with 399 locked / new game of 400", resume, start, 1.5}};
});

const bench::Measurement kReopening("reopening", [] {
  Player player;
  double afterSecond = 0;
  for (int time = 1; time <= 20; ++time) {
    player.startPuzzle({.side = 20});
    Table(player).useAction("PiecesMoveOut.png");
    player.draw();
    player.pressBack();
    player.draw();
    // The baseline waits for the second game, so memory taken once by the first ones is not
    // counted as growth. From 300 MB, the 18 further games may reach 330.
    if (time == 2) afterSecond = bench::residentMegabytes();
  }
  return bench::Rows{{"memory after 20 games of 400 / after 2", bench::residentMegabytes(), afterSecond, 1.1, "MB"}};
});

}  // namespace
