#include <opencv2/imgproc.hpp>

#include "engine/graphics/Capture.h"
#include "engine/scene/Screen.h"
#include "gameplay/Playing.h"

namespace {

// Smoothed edges let a little through, and the picture ends a few units short of the right and lower sides.
constexpr double kSeamsAndRim = 0.02;

// By how many of 255 levels the bevels and the rim may move a cell's mean colour.
constexpr double kBevelShading = 22;

// The share of the board that shows what lies beneath the pieces, found by drawing them over black and over white.
double shareSeenThrough(support::Player& player) {
  engine::Sprite& square = *player.image("PuzzleBg2.png");
  square.setTexture(nullptr);
  square.setSize({TileRack::GetBoardWidthHeight(), TileRack::GetBoardWidthHeight()});
  square.setColor({0, 0, 0});
  const engine::Image overBlack = engine::captureScreen();
  square.setColor(engine::kWhite);
  const engine::Image overWhite = engine::captureScreen();

  double through = 0;
  for (std::size_t i = 0; i < overBlack.pixels.size(); ++i) {
    through += (overWhite.pixels[i].g - overBlack.pixels[i].g) / 255.0;
  }
  const double side = square.width() * overBlack.width / engine::screen::size().width;
  support::Table(player).board().ChangePuzzleBg("PuzzleBg2.png");
  return through / (side * side);
}

// The mean colour of each cell, as drawn.
cv::Mat cellColours(const TileRack& board, int side) {
  const engine::Rect square = board.square().worldBounds();
  const engine::Vec2 topLeft = engine::screen::toPixel({square.x, square.top()});
  engine::Image screen = engine::captureScreen();
  const cv::Mat pixels(screen.height, screen.width, CV_8UC4, screen.pixels.data());
  cv::Mat cells;
  cv::resize(pixels(cv::Rect(topLeft.x, topLeft.y, square.width, square.height)), cells, {side, side}, 0, 0,
             cv::INTER_AREA);
  return cells;
}

double worstCellAgainstThePicture(TileRack& board, int side) {
  const cv::Mat pieces = cellColours(board, side);
  board.ShowPuzzleImage(true);
  const cv::Mat picture = cellColours(board, side);
  board.ShowPuzzleImage(false);
  return cv::norm(pieces, picture, cv::NORM_INF);
}

class SolvedBoard : public testing::TestWithParam<ResolutionSet> {};

TEST_P(SolvedBoard, ShowsThePictureWithNoGaps) {
  support::Player player({.set = GetParam()});
  TileRack& board = support::Table(player).board();
  for (const int side : {4, 10, 20}) {
    player.startPuzzle({.side = side});
    while (board.CanRevealMorePuzzlePieces()) board.RevealPuzzlePiece();
    EXPECT_LT(worstCellAgainstThePicture(board, side), kBevelShading) << side;
    EXPECT_LT(shareSeenThrough(player), kSeamsAndRim) << side;
  }
}

INSTANTIATE_TEST_SUITE_P(OnEverySet, SolvedBoard,
                         testing::Values(ResolutionSet::kMid, ResolutionSet::kSD, ResolutionSet::kHD,
                                         ResolutionSet::kSSD));

}  // namespace
