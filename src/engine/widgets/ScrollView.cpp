/*
 * Scrolls by moving a content node inside a clipping view. While a finger is down its positions
 * are kept as timed samples and drag the offset; release turns them into a speed, and a per-frame
 * timer coasts until the content rests within its range. A filled sample queue also marks a touch
 * in progress, so release must empty it before another can begin. A new touch or a jump stops the
 * coasting.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace engine {
namespace {

constexpr char kCoasting[] = "coasting";
constexpr std::int64_t kFlingWindowMilliseconds = 100;
constexpr float kOvershootResistance = 0.5f;  // the share of the finger's way that the content follows past an end

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kOvershootBraking = 30;
constexpr float kSpringRate = 10;

constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

}  // namespace

Ref<ScrollView> ScrollView::create(Size size) { return std::make_shared<ScrollView>(size); }

ScrollView::ScrollView(Size size) : content_(add(Node::create())) {
  setSize(size);
  setClipsChildren(true);
  setTouchMode(TouchMode::kSwallow);
  // Needs the size set above, because the content takes the view's width and at least its height.
  setContentHeight(0);
}

void ScrollView::setContentHeight(float contentHeight) {
  content_->setSize({width(), std::max(contentHeight, height())});
  jumpToPercent(0);
}

void ScrollView::jumpToPercent(float percent) {
  cancelTimer(kCoasting);
  setOffset(maxOffset() * std::clamp(percent, 0.0f, 100.0f) / 100);
}

void ScrollView::setOffset(float offset) {
  offset_ = offset;
  // With content of 500 in a view of 200, offset 0 puts the content at -300, showing its top, and
  // offset 300 puts it at 0.
  content_->setPosition({0, offset - maxOffset()});
}

// Signed: with a maximum of 300, an offset of -20 gives -20, 320 gives 20, and anything in range
// gives 0.
float ScrollView::overshoot() const { return offset_ - std::clamp(offset_, 0.0f, maxOffset()); }

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!samples_.empty()) return false;
  cancelTimer(kCoasting);
  recordSample(touch);
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  // Read before the new sample is added, as that becomes the last one and may push out older ones.
  const float lastY = samples_.back().y;
  recordSample(touch);
  setOffset(offset_ + (samples_.back().y - lastY) * (overshoot() == 0 ? 1 : kOvershootResistance));
}

void ScrollView::onTouchEnded(const Touch& touch) {
  recordSample(touch);
  // Moving 30 units in 60 ms gives 500 per second. A finger that rested longer than the window
  // leaves a single sample, hence no time span and no fling.
  const float seconds = (samples_.back().milliseconds - samples_.front().milliseconds) / 1000.0f;
  release(seconds > 0 ? (samples_.back().y - samples_.front().y) / seconds : 0);
}

void ScrollView::onTouchCancelled(const Touch&) { release(0); }

void ScrollView::recordSample(const Touch& touch) {
  // The sample just added has age 0, so trimming never empties the queue.
  const std::int64_t now = clock::nowMilliseconds();
  samples_.push_back({now, toLocal(touch.location).y});
  while (now - samples_.front().milliseconds > kFlingWindowMilliseconds) samples_.pop_front();
}

void ScrollView::release(float velocity) {
  samples_.clear();
  velocity_ = velocity;
  everyFrame(kCoasting, [this](float seconds) { coast(seconds); });
}

void ScrollView::coast(float seconds) {
  // Exponential decay makes the slowing independent of the frame rate: two half steps multiply to
  // one whole step.
  const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
  velocity_ *= decay(overshoot() == 0 ? kFriction : kOvershootBraking);
  // The spring takes back a share of the overshoot, about 15% in a frame of 1/60 second.
  setOffset(offset_ + velocity_ * seconds - overshoot() * (1 - decay(kSpringRate)));

  if (std::abs(velocity_) > kRestingSpeed || std::abs(overshoot()) > kRestingDistance) return;
  // Removes the last half unit or less, so that the content rests exactly at its end.
  setOffset(offset_ - overshoot());
  cancelTimer(kCoasting);
}

}  // namespace engine
