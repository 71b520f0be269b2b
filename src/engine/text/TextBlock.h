#pragma once

#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

struct Image;

// Text broken into lines and measured.
struct TextBlock {
  TextStyle style;
  std::vector<std::string> lines;
  Size size;                // with the outline
  bool splitsWord = false;  // a word was wider than a line

  // Breaks at "\n" and, unless `width` is 0, between words so that no line is wider.
  static TextBlock wrap(const std::string& text, const TextStyle& style, float width);

  // Wraps to the box at the style's size or, when that would not fit, a smaller one. A side of 0 sets no limit.
  static TextBlock fit(const std::string& text, const TextStyle& style, Size box);

  // Letters may reach this far out of the block.
  float margin() const;

  // Paints the block with its margin into the top left of a clear image, at this many pixels to the unit.
  void paint(Image& image, float density) const;
};

// How much of the spare width lies to the left of a line.
constexpr float leftShare(Align align) { return align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5f : 1; }

}  // namespace engine
