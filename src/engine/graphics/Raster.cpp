#include "engine/graphics/Raster.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr float kLongestSide = 4096;

bool alike(float density, float other) { return std::abs(density - other) <= density * 1e-4f; }

float densityOf(const Transform& toPixels) { return std::max(toPixels.xAxis.length(), toPixels.yAxis.length()); }

int pixelsFor(float length, float density) { return std::max(1, static_cast<int>(std::ceil(length * density))); }

// Moves the node by less than a pixel, so that a painting at the canvas's own resolution is not blurred by filtering.
Transform snapped(Transform toWorld, Vec2 corner, const Transform& worldToPixels) {
  const Vec2 pixel = worldToPixels.apply(toWorld.apply(corner));
  toWorld.origin += worldToPixels.inverse().turn(Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel);
  return toWorld;
}

}  // namespace

// What is first seen in the middle of growing is painted for its full size.
float Raster::densityFor(float shown, float unscaled) const {
  if (alike(shown, lastShown_)) return shown;
  return texture_ ? density_ : std::max(shown, unscaled);
}

void Raster::draw(Renderer& renderer, Rect area, const Transform& toWorld, Color tint, const Painter& paint) {
  if (!renderer.shows(toWorld.boundsOf(area))) return;
  const float highest = kLongestSide / std::max(area.width, area.height);
  const float shown = densityOf(renderer.worldToPixels() * toWorld);
  const float density = std::min(densityFor(shown, densityOf(renderer.worldToPixels())), highest);
  lastShown_ = shown;

  if (!texture_ || !alike(density, density_)) {
    Image image = Image::clear(pixelsFor(area.width, density), pixelsFor(area.height, density));
    paint(image, density);
    texture_ = Texture::create(std::move(image));
    density_ = density;
  }

  const Size size = texture_->size() * (1 / density_);
  const Rect painted{area.x, area.top() - size.height, size.width, size.height};
  renderer.draw({.texture = texture_.get(), .area = painted, .tint = tint},
                alike(shown, density_) ? snapped(toWorld, painted.origin(), renderer.worldToPixels()) : toWorld);
}

}  // namespace engine
