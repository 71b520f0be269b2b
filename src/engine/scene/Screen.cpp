/*
 * Holds the frame and design sizes and derives the scale, the crop and both conversions from them
 * on each call, so nothing else here needs updating on a resize.
 */
#include "engine/scene/Screen.h"

#include <algorithm>
#include <optional>

namespace engine::screen {
namespace {

Size frame;
std::optional<Size> design;

}  // namespace

Size frameSize() { return frame; }
void setFrameSize(Size pixels) { frame = pixels; }

Size size() { return design.value_or(frame); }
void setDesignSize(Size size) { design = size; }

float pixelsPerUnit() {
  if (frame.width <= 0 || frame.height <= 0) return 1;
  // The larger ratio covers the frame: 1080 by 1920 pixels over a 640 by 960 design gives 2, so
  // 540 by 960 units show, starting at x 50.
  return std::max(frame.width / size().width, frame.height / size().height);
}

Rect visibleRect() {
  const Size visible{frame.width / pixelsPerUnit(), frame.height / pixelsPerUnit()};
  const Vec2 origin = size().centre() - visible.centre();
  return {origin.x, origin.y, visible.width, visible.height};
}

Vec2 toWorld(Vec2 pixel) { return visibleRect().origin() + Vec2{pixel.x, frame.height - pixel.y} / pixelsPerUnit(); }

Vec2 toPixel(Vec2 world) {
  const Vec2 fromBottom = (world - visibleRect().origin()) * pixelsPerUnit();
  return {fromBottom.x, frame.height - fromBottom.y};
}

}  // namespace engine::screen
