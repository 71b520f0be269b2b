#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/Image.h"

namespace engine {

class Renderer;
class Texture;

// Keeps a painting of something that has no resolution of its own, such as text, at the resolution it is shown at.
// While its scale is changing the painting is stretched; it is painted anew when the scale has come to rest.
class Raster {
 public:
  // Paints a clear image whose top left is that of the area, with this many pixels to the unit.
  using Painter = std::function<void(Image& image, float density)>;

  void draw(Renderer& renderer, Rect area, const Transform& toWorld, Color tint, const Painter& paint);

  // To be called when the area or what it shows has changed.
  void discard() { texture_.reset(); }

 private:
  float densityFor(float shown, float unscaled) const;

  std::shared_ptr<Texture> texture_;
  float density_ = 0;
  float lastShown_ = 0;
};

}  // namespace engine
