#include "engine/graphics/Capture.h"
#include "engine/scene/Screen.h"
#include "gameplay/Playing.h"

namespace {

// Smoothed edges let a little through, and the picture ends a few units short of the right and lower sides.
constexpr double kSeamsAndRim = 0.02;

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

class SolvedBoard : public testing::TestWithParam<ResolutionSet> {};

TEST_P(SolvedBoard, ShowsThePictureWithNoGaps) {
  support::Player player({.set = GetParam()});
  TileRack& board = support::Table(player).board();
  for (const int side : {4, 10, 20}) {
    player.startPuzzle({.side = side});
    while (board.CanRevealMorePuzzlePieces()) board.RevealPuzzlePiece();
    EXPECT_LT(shareSeenThrough(player), kSeamsAndRim) << side;
  }
}

INSTANTIATE_TEST_SUITE_P(OnEverySet, SolvedBoard,
                         testing::Values(ResolutionSet::kMid, ResolutionSet::kSD, ResolutionSet::kHD,
                                         ResolutionSet::kSSD));

}  // namespace
