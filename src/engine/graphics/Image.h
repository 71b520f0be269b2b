#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Pixels in memory, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  // Nothing, and a line in the log, when the file is missing or can't be decoded.
  static std::optional<Image> load(const std::string& file);

  // With alpha. The file appears under its name only when it is whole.
  bool savePng(const std::string& path) const;

  Color at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace engine
