#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/views/Fling.h"
#include "engine/scene/Layer.h"

// The strip on which the player picks the grid: a row of pictures, one for each of kGridSizes, that is dragged or
// flung sideways. When it comes to rest, one picture snaps into the slot in the middle and is the selection.
class PuzzleSelectDim : public engine::Layer {
 public:
  static engine::Ref<PuzzleSelectDim> create();

  bool init();
  void Initialize(int width, int height);
  void ReInitUI();  // selects the first picture without calling back

  engine::Size GetBgSize() const { return frameSize_; }
  int getSelectedOption() const { return selected_; }
  void registerDimOptionCallback(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

  // The row glides only while the updates are on.
  void StartStopScheduleUpdates(bool on);

  void ResetData();  // forgets the finger's moves and stops a glide

  // A move that would take the row past either end is refused whole.
  void MovePuzzlePieces(engine::Vec2 delta);
  bool SetPuzzleSelectionPositions();  // snaps the row; true when another picture became the selection
  void CheckIndexInSelectedRange();    // selects a picture that is well inside the slot, without moving the row

  void gatherTouchMove(engine::Vec2 delta) { recentMoves_.add(delta); }
  engine::Vec2 calculateTouchMoveVelocity() const { return recentMoves_.velocity(); }

  void startInertiaScroll(engine::Vec2 velocity);
  void startAttenuatingAutoScroll(engine::Vec2 delta, engine::Vec2 velocity);
  void startAutoScroll(engine::Vec2 delta, float seconds, bool eased) { glide_.start(delta.x, seconds, eased); }
  void processAutoScrolling(float seconds);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  static constexpr float kFlingTimeLimit = 0.2f;

  void shiftRow(float dx);
  void select(int index);
  float offsetOf(int index) const;  // from the middle of the slot
  std::optional<int> firstWithin(float reach) const;

  engine::Size frameSize_;
  engine::Vec2 centre_;
  int spacing_ = 0;
  int selected_ = 0;
  std::vector<engine::Node*> images_;
  std::function<void()> onChanged_;

  std::optional<int> trackedFinger_;
  float lastTouchX_ = 0;
  RecentMoves recentMoves_{kFlingTimeLimit};
  Glide glide_;
};
