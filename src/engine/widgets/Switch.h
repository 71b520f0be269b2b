#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// On or off: a tap turns it over, and its thumb can be dragged to either side. The on image and label show to the left
// of the thumb, the off ones to its right.
class Switch : public Sprite {
 public:
  struct Look {
    std::string track;  // gives the size; the on and off images are stretched over it
    std::string on;
    std::string off;
    std::string thumb;
    Ref<Node> onLabel;
    Ref<Node> offLabel;
  };
  using Handler = std::function<void(Switch* sender)>;

  static Ref<Switch> create(const Look& look, Handler onChanged);

  bool isOn() const { return on_; }
  void setOn(bool on);  // tells the handler when that is a change

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void showThumbAt(float share);
  float travel() const { return width() - thumb_->width(); }

  Sprite* onSide_ = nullptr;
  Sprite* offSide_ = nullptr;
  Sprite* thumb_ = nullptr;
  Node* onLabel_ = nullptr;
  Node* offLabel_ = nullptr;
  Handler onChanged_;
  std::optional<float> touchStartX_;
  float thumbShare_ = 0;
  bool dragged_ = false;
  bool on_ = false;
  bool enabled_ = true;
};

}  // namespace engine
