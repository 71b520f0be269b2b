/*
 * Pins down the pattern table, the piece maps built from it, the knob curves and the table of
 * piece sizes. A pattern index becomes a map of columns and rows, counted from the bottom left, in
 * which a piece holds one code for each of its four sides. The tests compare maps as printed rows
 * or walk over neighbouring pieces, and compare curves point by point. The generators are shared
 * singletons, and the table of sizes keeps the set that was chosen last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <opencv2/core/types.hpp>
#include <set>

#include "data/EdgePatterns.h"
#include "database/Enums.h"
#include "engine/system/Format.h"
#include "generation/GeneratePuzzleHelper.h"
#include "generation/PuzzleGenerator.h"
#include "generation/PuzzlePieceMappings.h"

namespace {

using engine::Vec2;

const PuzzleGenerator& generator() { return *PuzzleGenerator::getInstance(); }

PieceMap generated(int side, int pattern) {
  PieceMap map;
  generator().GeneratePuzzleWithCustom(map, side, pattern);
  return map;
}

// Top row first, each piece as left, right, top and bottom.
std::vector<std::string> rowsOf(const PieceMap& map) {
  // One string for each column is enough for the rows too, because the grids are square.
  std::vector<std::string> rows(map.size());
  for (const auto& [column, pieces] : map) {
    for (const auto& [row, piece] : pieces) {
      // Row 0 is the bottom one and so goes into the last string. Columns have to arrive in
      // ascending order for the appended text to read from left to right.
      rows.rbegin()[row] +=
          engine::format("%s%d%d%d%d", column ? " " : "", piece.left, piece.right, piece.top, piece.bottom);
    }
  }
  return rows;
}

TEST(EdgePatterns, AreAllDifferentAndNeverChange) {
  const GeneratePuzzleHelper& patterns = *GeneratePuzzleHelper::getInstance();
  EXPECT_EQ(patterns.GetPuzzleCombination(1), "00001000010000100001000010000101");
  EXPECT_EQ(patterns.GetPuzzleCombination(8999), "00111001110011101001011011000011");
  // The table ends at 8999, and a lookup outside it gives an empty string, whereas the map
  // generator falls back to pattern 0.
  EXPECT_EQ(patterns.GetPuzzleCombination(9000), "");
  EXPECT_EQ(patterns.GetPuzzleCombination(-1), "");
  EXPECT_EQ(std::set(ptrPuzzleCombinations.begin(), ptrPuzzleCombinations.end()).size(), 9000);

  std::uint32_t checksum = 0;
  // The sum depends on the order as well as the values: 1 then 2 gives 33, but 2 then 1 gives 63.
  // Unsigned overflow simply wraps.
  for (const std::uint32_t pattern : ptrPuzzleCombinations) checksum = checksum * 31 + pattern;
  EXPECT_EQ(checksum, 996390846u) << "saved games would come back with other pieces";
}

TEST(PieceMap, FollowsThePattern) {
  EXPECT_EQ(rowsOf(generated(4, 0)), (std::vector<std::string>{"0302 3302 3302 3002",  //
                                                               "0322 3322 3422 4021",  //
                                                               "0322 3422 4321 3012",  //
                                                               "0420 4320 3310 3020"}));
  // The third column of a 6 x 6 grid starts on pair 12 and comes round to pair 0 in its fifth piece.
  EXPECT_EQ(generated(6, 0)[2][1].top, kKnobTop);
  // This piece is number 2 * 6 + 4 = 16, and the 32 digits of a pattern hold pairs 0 to 15, so it
  // wraps round to pair 0.
  EXPECT_EQ(generated(6, 0)[2][4].right, kKnobRight);
}

TEST(PieceMap, NeighboursAgreeAndOnlyTheBorderIsFlat) {
  for (const int side : kGridSizes) {
    const PieceMap map = generated(side, 4711);
    for (const auto& [column, pieces] : map) {
      for (const auto& [row, piece] : pieces) {
        // Both pieces at an edge carry the same code, since it tells which way the knob points and
        // not whether it is a tab or a hollow. Code 3 is a tab on a left side and a hollow on a
        // right side.
        EXPECT_EQ(piece.left, column == 0 ? kSideFlat : map.at(column - 1).at(row).right);
        EXPECT_EQ(piece.bottom, row == 0 ? kSideFlat : pieces.at(row - 1).top);
        // Comparing two conditions checks both directions: the last column is flat here, and no
        // other column is.
        EXPECT_EQ(piece.right == kSideFlat, column == side - 1);
        EXPECT_EQ(piece.top == kSideFlat, row == side - 1);
      }
    }
  }
}

TEST(PieceMap, AnIndexOutsideTheTableStandsForTheFirstPattern) {
  EXPECT_EQ(generated(6, 9000), generated(6, 0));
  EXPECT_EQ(generated(6, -7), generated(6, 0));
}

TEST(PieceMap, TheFixedCutsReplaceTheWholeMap) {
  PieceMap map = generated(20, 0);
  // Starting from a 20 x 20 map shows that old columns are dropped, as a leftover one would
  // lengthen the printed rows.
  generator().GeneratePuzzleWithAlgo1(map, 2);
  EXPECT_EQ(rowsOf(map), (std::vector<std::string>{"0302 3002", "0320 3020"}));
  generator().GeneratePuzzleWithAlgo2(map, 3);
  EXPECT_EQ(rowsOf(map), (std::vector<std::string>{"0302 3302 3001", "0422 4321 3012", "0320 3410 4020"}));
}

TEST(KnobCurve, HasAHeadWiderThanItsNeckWhicheverWayItIsTraced) {
  std::vector<Vec2> forth, back;
  generator().AddHorizontalUpBSplinePoints(0, 0, 300, 0, 300, forth);
  generator().AddHorizontalDownBSplinePoints(300, 0, 0, 0, 300, back);

  ASSERT_EQ(forth.size(), 201);
  EXPECT_EQ(forth.front(), (Vec2{0, 0}));
  EXPECT_EQ(forth.back(), (Vec2{300, 0}));
  EXPECT_NEAR(forth[100].x, 150, 0.005);
  EXPECT_NEAR(forth[100].y, 89.80, 0.005);
  // The curve first swings slightly to the other side of the edge, so a piece needs a small margin
  // even where it has a hollow.
  EXPECT_NEAR(std::ranges::min(forth, {}, &Vec2::y).y, -9.12, 0.005);
  // The x values run backwards in places, which is what makes the head wider than the neck.
  EXPECT_FALSE(std::ranges::is_sorted(forth, {}, &Vec2::x));
  for (std::size_t i = 0; i < forth.size(); ++i) {
    // The second curve is the first turned by half a circle about the middle of the edge, so its
    // point 0 is (300, 0) where the other has (0, 0).
    EXPECT_NEAR(back[i].x, 300 - forth[i].x, 0.001);
    EXPECT_NEAR(back[i].y, -forth[i].y, 0.001);
  }
}

TEST(KnobCurve, OnAnUprightEdgeIsAppendedToWhatIsThere) {
  std::vector<cv::Point2f> points;
  generator().AddHorizontalLeftBSplinePoints(50, 0, 50, 90, 90, points);
  generator().AddHorizontalRightBSplinePoints(50, 0, 50, 90, 90, points);

  ASSERT_EQ(points.size(), 402);
  EXPECT_LT(cv::norm(points[80] - cv::Point2f(28, 33)), 0.01);
  EXPECT_LT(cv::norm(points[100] - cv::Point2f(23.66, 45)), 0.01);
  // Index 301 is 201 + 100, the middle of the second curve. Both middles lie 26.34 from the edge
  // at x = 50, on opposite sides.
  EXPECT_LT(cv::norm(points[301] - cv::Point2f(76.34, 45)), 0.01);
}

TEST(PieceSizes, EachResolutionSetHasItsOwn) {
  PuzzlePieceMappings& sizes = *PuzzlePieceMappings::getIntance();
  sizes.InitHd();
  EXPECT_EQ(sizes.GetPuzzleMapping(4, 0, 0), (Vec2{194.92, 145.70}));
  sizes.InitSd();
  EXPECT_EQ(sizes.GetPuzzleMapping(4, 0, 1), (Vec2{88.46, 86.26}));
  sizes.InitSsd();
  EXPECT_EQ(sizes.GetPuzzleMapping(10, 5, 5), (Vec2{42.86, 1254.19}));
  sizes.InitMsd();
  EXPECT_EQ(sizes.GetPuzzleMapping(20, 19, 19), (Vec2{9.39, 15.29}));
  // A grid size without an entry gives a zero size and no failure.
  EXPECT_EQ(sizes.GetPuzzleMapping(5, 0, 0), (Vec2{0, 0}));
}

}  // namespace
