#pragma once

#include "engine/widgets/Slider.h"

// The game's progress bar: the engine's slider with a tinted fill.
struct CustomSlider {
  static constexpr engine::Color kProgressColor{164, 102, 47};

  static void SetInnerColor(engine::Slider& slider, engine::Color color) {
    if (slider.fill()) slider.fill()->setColor(color);
  }
};
