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

  static Image clear(int width, int height);

  // Nothing, and a line in the log, when the file is missing or can't be decoded.
  static std::optional<Image> load(const std::string& file);

  // The size of the picture in a file. Of a PNG or JPEG file only the header is read.
  static std::optional<Size> measure(const std::string& file);

  // With alpha. The file appears under its name only when it is whole.
  bool savePng(const std::string& path) const;

  // The graphics card works with colours that are already multiplied by their alpha.
  void premultiply();
  void unpremultiply();

  void flipVertically();
  bool isOpaque() const;

  // Each pixel is the mean of the area it stands for.
  Image reducedTo(int newWidth, int newHeight) const;

  // One pixel larger on every side, with the outermost pixels repeated.
  Image withBorder() const;

  Color at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace engine
