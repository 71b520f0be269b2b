/*
 * Shows a percentage by cropping the fill from the right, so 40 keeps its left 0.4; the fill must
 * exist before a percentage is set.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace engine {

Ref<Slider> Slider::create(const std::string& barImage, const std::string& fillImage) {
  auto slider = std::make_shared<Slider>();
  slider->setImage(barImage);
  slider->fill_ = slider->add(Sprite::create(fillImage), {.at = slider->size().centre()});
  slider->setPercent(0);
  return slider;
}

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  fill_->setCrop({0, 0, percent_ / 100.0f, 1});
}

}  // namespace engine
