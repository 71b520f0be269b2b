/*
 * Runs a row of pictures that a finger drags or flings past a fixed slot. Moves shift the row and
 * feed the velocity estimate; on release the row snaps to a picture and, if the selection stayed
 * the same, may set off on a glide. processAutoScrolling carries the glide on frame by frame and
 * snaps the row when it ends. The row's place exists only in the positions of images_, and outside
 * ReInitUI the selection changes through select, which calls back.
 */
#include "generation/PuzzleSelectDim.h"

#include <cmath>
#include <utility>

#include "core/views/BaseView.h"
#include "database/Enums.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Format.h"

using engine::Sprite;
using engine::Touch;
using engine::Vec2;

namespace {

enum { kZFrame, kZSlotMark, kZImage };

constexpr double kSpacingInImages = 1.1;
constexpr double kSnapReachInSpacings = 0.6;
constexpr double kInsideSlotInSpacings = 0.2;

constexpr char kGlideTimer[] = "glide";

std::string imageOf(int side) { return engine::format("Puzzle_%d.png", side * side); }

}  // namespace

engine::Ref<PuzzleSelectDim> PuzzleSelectDim::create() { return createNode<PuzzleSelectDim>(); }

bool PuzzleSelectDim::init() {
  setFill(engine::kWhite);
  const auto frame = Sprite::create("PuzzlePieceBorder.png");
  frameSize_ = frame->size();
  Initialize(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height));
  add(frame, {.at = frameSize_.centre(), .z = kZFrame});
  setTouchMode(engine::TouchMode::kSwallow);
  return true;
}

void PuzzleSelectDim::Initialize(int width, int height) {
  setSize({static_cast<float>(width), static_cast<float>(height)});
  // Integer division keeps the centre on whole units: a width of 301 gives 150.
  centre_ = {static_cast<float>(width / 2), static_cast<float>(height / 2)};
  for (const int side : kGridSizes) {
    images_.push_back(add(Sprite::create(imageOf(side)), {.z = kZImage}));
    // The picture's index, taken after the push and hence one less than the count. ReInitUI
    // derives the resting place from it.
    images_.back()->setUserData(static_cast<int>(images_.size()) - 1);
  }
  const float imageWidth = images_.front()->width();
  spacing_ = static_cast<int>(imageWidth * kSpacingInImages);
  for (const float edge : {-imageWidth / 2, imageWidth / 2}) {
    add(Sprite::create("HSeperator.png"), {.at = centre_ + Vec2{edge, 0}, .z = kZSlotMark});
  }
  ReInitUI();
}

void PuzzleSelectDim::ReInitUI() {
  ResetData();
  selected_ = 0;
  // Picture 0 lands in the slot and the others to its right: with a spacing of 110 they stand 0,
  // 110 and 220 from the centre, and so on.
  for (Node* image : images_) image->setPosition(centre_ + Vec2{static_cast<float>(image->userData() * spacing_), 0});
}

void PuzzleSelectDim::StartStopScheduleUpdates(bool on) {
  if (on) {
    everyFrame(kGlideTimer, std::bind_front(&PuzzleSelectDim::processAutoScrolling, this));
  } else {
    cancelTimer(kGlideTimer);
  }
}

void PuzzleSelectDim::ResetData() {
  recentMoves_.restart();
  glide_.stop();
}

bool PuzzleSelectDim::onTouchBegan(const Touch& touch) {
  if (!isVisible() || !covers(touch.location)) return false;
  // Stops a glide under way, so the finger catches the row where it is, and keeps earlier moves
  // out of the next velocity.
  ResetData();
  trackedFinger_ = touch.id;
  lastTouchX_ = toLocal(touch.location).x;
  return true;
}

void PuzzleSelectDim::onTouchMoved(const Touch& touch) {
  if (trackedFinger_ != touch.id) return;
  const float x = toLocal(touch.location).x;
  if (const float dx = std::trunc(x - lastTouchX_); dx != 0) {
    // The row may refuse this move at an end, yet the finger's place is still updated below, so
    // dragging back takes effect at once.
    MovePuzzlePieces({dx, 0});
    gatherTouchMove({dx, 0});
    lastTouchX_ += dx;  // the fraction waits for the next move, as a mouse's may all be less than a unit
  }
}

void PuzzleSelectDim::onTouchEnded(const Touch&) {
  trackedFinger_.reset();
  // A drag that brought in another picture ends here. Only when the selection stayed the same does
  // the finger's speed count, which lets a short, quick flick move the row.
  if (SetPuzzleSelectionPositions()) return;
  if (const Vec2 velocity = calculateTouchMoveVelocity(); velocity != Vec2{}) startInertiaScroll(velocity);
}

void PuzzleSelectDim::onTouchCancelled(const Touch&) {
  trackedFinger_.reset();
  SetPuzzleSelectionPositions();
}

void PuzzleSelectDim::startInertiaScroll(Vec2 velocity) {
  startAttenuatingAutoScroll(velocity * Glide::kFlingReach, velocity);
}

void PuzzleSelectDim::startAttenuatingAutoScroll(Vec2 delta, Vec2 velocity) {
  startAutoScroll(delta, Glide::durationOfFling(velocity), true);
}

void PuzzleSelectDim::processAutoScrolling(float seconds) {
  if (!glide_.isRunning()) return;
  MovePuzzlePieces({glide_.advance(seconds), 0});
  // The glide may have run out in advance or been stopped at an end of the row. In the latter case
  // the row has already snapped, and doing it again shifts it by 0.
  if (!glide_.isRunning()) SetPuzzleSelectionPositions();
}

void PuzzleSelectDim::MovePuzzlePieces(Vec2 delta) {
  // Both comparisons are strict, so a move that would put an end picture exactly in the middle is
  // refused too. Snapping covers that last stretch, as it calls shiftRow without this check.
  if (images_.front()->position().x + delta.x < centre_.x && images_.back()->position().x + delta.x > centre_.x) {
    shiftRow(delta.x);
  } else if (glide_.isRunning()) {
    glide_.stop();
    SetPuzzleSelectionPositions();
  }
}

bool PuzzleSelectDim::SetPuzzleSelectionPositions() {
  const auto reach = static_cast<float>(spacing_ * kSnapReachInSpacings);
  const int before = selected_;
  // The current picture has priority, and its reach is more than half a spacing. With a spacing of
  // 110 the reach is 66: a drag of 60 springs back although the next picture is only 50 away,
  // while one of 70 selects that picture.
  const int index = std::abs(offsetOf(before)) < reach ? before : firstWithin(reach).value_or(before);
  shiftRow(-offsetOf(index));
  select(index);
  return index != before;
}

void PuzzleSelectDim::CheckIndexInSelectedRange() {
  select(firstWithin(static_cast<float>(spacing_ * kInsideSlotInSpacings)).value_or(selected_));
}

void PuzzleSelectDim::select(int index) {
  // The new index is in place before the callback runs, so a callback that asks for the selection
  // gets the new one.
  if (std::exchange(selected_, index) != index && onChanged_) onChanged_();
}

void PuzzleSelectDim::shiftRow(float dx) {
  for (Node* image : images_) image->setPosition(image->position() + Vec2{dx, 0});
}

float PuzzleSelectDim::offsetOf(int index) const { return images_[index]->position().x - centre_.x; }

std::optional<int> PuzzleSelectDim::firstWithin(float reach) const {
  // The lowest index wins when two pictures are within reach: at offsets of -50 and 60 with a
  // reach of 66, it is the left one.
  for (int index = 0; index < std::ssize(images_); ++index) {
    if (std::abs(offsetOf(index)) < reach) return index;
  }
  return std::nullopt;
}
