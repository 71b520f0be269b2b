#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A bar that shows a percentage by how much of its fill is uncovered. It takes no touches.
class Slider : public Sprite {
 public:
  static Ref<Slider> create(const std::string& barImage, const std::string& fillImage);

  int percent() const { return percent_; }
  void setPercent(int percent);  // clamped to 0..100

  Sprite* fill() const { return fill_; }

 private:
  Sprite* fill_ = nullptr;
  int percent_ = 0;
};

}  // namespace engine
