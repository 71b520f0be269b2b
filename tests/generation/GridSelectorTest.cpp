/*
 * Drags the strip of grid sizes and checks which option it comes to rest on and how often it
 * reports a change. Distances are measured in spacings between two neighbouring pictures, so the
 * tests don't depend on the strip's size in units. The callback counts the changes, which shows
 * that springing back and resetting stay silent.
 */
#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "engine/system/Format.h"
#include "generation/PuzzleSelectDim.h"
#include "support/Player.h"

namespace {

using engine::Vec2;

class GridSelector : public testing::Test {
 protected:
  GridSelector() {
    support::openOptions(player);
    selector = player.shown<PuzzleSelectDim>().at(0);
    selector->registerDimOptionCallback([this] { ++changes; });
    slot = support::centreOf(player.image("Puzzle_16.png"));
    spacing = support::centreOf(player.image("Puzzle_36.png")).x - slot.x;
  }

  // Distances are in spacings, and to the left. Few moves make a quick drag.
  Vec2 leftOfSlot(float distance) const { return slot - Vec2{distance * spacing, 0}; }
  void dragLeft(float distance, int moves = 4) { player.drag(slot, leftOfSlot(distance), moves); }

  // The pause before the one move keeps the speed low, so that letting go doesn't start a glide.
  void dragLeftSlowly(float distance) {
    player.touchDown(slot);
    player.wait(0.3f);
    player.touchMove(leftOfSlot(distance));
    player.touchUp(leftOfSlot(distance));
  }

  // The long wait lets a glide and the snap after it run out. The picture's name comes from the
  // count of pieces: side 4 gives 16.
  void expectAtRestOn(int option) {
    player.wait(8);
    EXPECT_EQ(selector->getSelectedOption(), option);
    const int pieces = kGridSizes[option] * kGridSizes[option];
    EXPECT_NEAR(support::centreOf(player.image(engine::format("Puzzle_%d.png", pieces))).x, slot.x, 0.01);
  }

  support::Player player;
  PuzzleSelectDim* selector;
  Vec2 slot;
  float spacing;
  int changes = 0;
};

TEST_F(GridSelector, AShortSlowDragSpringsBackAndALongerOneSelectsWithoutGliding) {
  dragLeftSlowly(0.55f);
  expectAtRestOn(0);
  EXPECT_EQ(changes, 0);

  dragLeft(0.7f);
  expectAtRestOn(1);
  dragLeftSlowly(1.55f);  // within reach of two pictures, and nearer to the second
  expectAtRestOn(2);
  EXPECT_EQ(changes, 2);
}

TEST_F(GridSelector, FollowsAMouseWhoseMovesAreEachLessThanAUnit) {
  player.touchDown(slot);
  // 25 moves over 20 units are 0.8 each. Rounded down or dropped one by one, they would add up to
  // nothing.
  player.slide(slot, slot - Vec2{20, 0}, 25);
  EXPECT_NEAR(support::centreOf(player.image("Puzzle_16.png")).x, slot.x - 20, 1);
}

TEST_F(GridSelector, AFlickGlidesAndAHardOneStopsAtTheEnd) {
  dragLeft(0.2f);  // 3 spacings a second, for 0.7 s
  // The choice doesn't change on release, only once the glide has carried the row on.
  EXPECT_EQ(selector->getSelectedOption(), 0);
  expectAtRestOn(2);

  dragLeft(0.5f, 2);
  expectAtRestOn(6);
  // Going from 0 to 2 and from 2 to 6 are two changes; the pictures passed on the way aren't
  // reported.
  EXPECT_EQ(changes, 2);
}

TEST_F(GridSelector, TheRowCannotBeDraggedPastItsEnds) {
  player.touchDown(slot);
  // A negative distance leads to the right, where nothing comes before the first picture.
  player.slide(slot, leftOfSlot(-1));
  EXPECT_EQ(support::centreOf(player.image("Puzzle_16.png")), slot);
  player.touchUp(leftOfSlot(-1));
  expectAtRestOn(0);
}

TEST_F(GridSelector, OnlyATouchThatBeginsOnTheStripMovesItAndACancelledOneSnaps) {
  // One strip's height higher, so the touch begins outside it.
  const Vec2 above{0, selector->height()};
  player.drag(slot + above, leftOfSlot(1) + above);
  expectAtRestOn(0);

  player.touchDown(slot);
  player.slide(slot, leftOfSlot(0.4f), 2);
  engine::input::cancelAllTouches();
  expectAtRestOn(0);
}

TEST_F(GridSelector, StartsAfreshForTheNextPictureEvenInMidGlide) {
  dragLeft(1);
  dragLeft(0.4f);
  player.step(2);
  // The row is still gliding here. From now on a call would come from the glide or from the reset,
  // and neither may make one.
  changes = 0;

  support::openOptions(player, {.index = 1});

  expectAtRestOn(0);
  EXPECT_EQ(changes, 0);
}

}  // namespace
