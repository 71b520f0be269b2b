#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  std::string font;  // an asset name
  float size = 0;    // of the em, in the scene's units
  Color color = kWhite;
  bool bold = false;
  float outline = 0;
  Color outlineColor = kBlack;
  Align align = Align::kLeft;
};

}  // namespace engine
