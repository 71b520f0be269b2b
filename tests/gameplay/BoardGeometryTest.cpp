/*
 * Pins down the distances at which pieces snap and the tables that scatter them over the board.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/ScatterSpots.h"
#include "gameplay/BoardGeometry.h"

TEST(SnapRule, TruncatesAtEveryStep) {
  // For 57.6 the half is 28.8, cut to 28, its half is 14, and a tenth of that is cut to 1. Where
  // the tenth would be 0, as for 9 and 7, the expected value is 2.
  const std::pair<float, SnapRule> cases[] = {{144, {72, 36, 3}},  {57.6f, {28, 14, 1}}, {38.4f, {19, 9, 2}},
                                              {28.8f, {14, 7, 2}}, {250, {125, 62, 6}},  {60, {30, 15, 1}}};
  for (const auto& [cellSide, rule] : cases) EXPECT_EQ(SnapRule::forCell(cellSide), rule) << cellSide;
}

TEST(SnapRule, ItsLimitsAreStrict) {
  const SnapRule rule = SnapRule::forCell(144);
  // Each axis is judged alone, since the diagonal distance here is about 49.
  EXPECT_TRUE(rule.isNearHome({35, -35}, {}));
  EXPECT_FALSE(rule.isNearHome({36, 0}, {}));

  EXPECT_TRUE(rule.reaches({147, 2}, {}, kRightOfNeighbour));
  // Along the join a single unit is enough, though on the right 0 and 148 fail; across it 2 passes
  // and 3 does not.
  EXPECT_TRUE(rule.reaches({-2, -1}, {}, kBelowNeighbour));
  for (const engine::Vec2 piece : {engine::Vec2{147, 3}, {148, 0}, {0, 0}, {-144, 0}}) {
    EXPECT_FALSE(rule.reaches(piece, {}, kRightOfNeighbour)) << piece.x << "," << piece.y;
  }
}

TEST(ScatterSpots, AreAllDifferentAndSpreadOverEveryQuarterOfTheBoard) {
  const std::pair<const ScatterSpots*, int> tables[] = {
      {&kScatterSpotsMid, 576}, {&kScatterSpotsSD, 1120}, {&kScatterSpotsHD, 1200}};
  for (const auto& [table, range] : tables) {
    std::set<std::pair<int, int>> spots;
    std::multiset<int> quarters;
    for (const Cell cell : allCells(20)) {
      const ScatterSpot spot = (*table)[cell.column][cell.row];
      spots.emplace(spot.x, spot.y);
      // Integer division gives 0 or 1 for each half, so the keys are 0, 1, 10 and 11. With range
      // 576, (300, 100) gives 10.
      quarters.insert(spot.x * 2 / range * 10 + spot.y * 2 / range);
    }
    EXPECT_EQ(spots.size(), 400u);
    for (const int quarter : {0, 1, 10, 11}) EXPECT_NEAR(quarters.count(quarter), 100, 15) << range;
  }
}
