#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace engine {

// A window on taller content that follows the finger up and down, runs on after a fling and springs back at its ends.
class ScrollView : public Node {
 public:
  static Ref<ScrollView> create(Size size);

  explicit ScrollView(Size size);

  // The parent of whatever scrolls.
  Node* content() const { return content_; }

  // Never less than the view's own height. Scrolls to the top.
  void setContentHeight(float height);

  // How far the content is scrolled from its top; beyond 0..maxOffset while it bounces.
  float offset() const { return offset_; }
  float maxOffset() const { return content_->height() - height(); }
  void jumpToPercent(float percent);  // 0 is the top

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  struct Sample {
    std::int64_t milliseconds;
    float y;
  };

  void setOffset(float offset);
  float overshoot() const;
  void recordSample(const Touch& touch);
  void release(float velocity);
  void coast(float seconds);

  Node* content_;
  std::deque<Sample> samples_;  // the finger's recent way; empty while no finger is down
  float offset_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
