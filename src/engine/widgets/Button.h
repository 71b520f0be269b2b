#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A touch on a button ends only when it is lifted on the button; lifted elsewhere it is cancelled.
enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// A button that needs no menu and tells its handler every phase of a touch.
class Button : public Sprite {
 public:
  using Handler = std::function<void(Node* sender, TouchPhase phase)>;

  static Ref<Button> create(const std::string& image, Handler handler);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void report(TouchPhase phase, bool pressed);

  Handler handler_;
  bool tracking_ = false;
};

}  // namespace engine
