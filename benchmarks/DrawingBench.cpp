#include <algorithm>
#include <random>

#include "Bench.h"
#include "engine/app/Window.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/Headless.h"

namespace {

using namespace engine;

constexpr Size kWindow{640, 1136};
constexpr int kPictureSide = 2560;  // shown at a quarter of its size, as a puzzle is
constexpr int kFrames = 100;

// Translucent, like the edge of a piece, so that no sprite is spared the blending.
Ref<Texture> noise(int side, std::minstd_rand& random) {
  Image image = Image::clear(side, side);
  const auto any = [&] { return static_cast<std::uint8_t>(random()); };
  std::ranges::generate(image.pixels, [&] { return Color{any(), any(), any(), any()}; });
  return Texture::create(std::move(image));
}

// The sprites are drawn in another order than the one their textures were first needed in, as in a game under way.
double frameMilliseconds(int spritesAcross) {
  std::minstd_rand random;
  const float step = kWindow.width / spritesAcross;
  stage::setScene(Node::create());
  for (int i = 0; i < spritesAcross * spritesAcross; ++i) {
    const Vec2 cell(i % spritesAcross, i / spritesAcross);
    const Ref<Sprite> sprite = Sprite::create(noise(kPictureSide / spritesAcross, random));
    stage::scene()->add(sprite, {.at = cell * step, .anchor = anchor::kBottomLeft})->scaleToFill({step, step});
  }
  window::drawFrame();
  for (const Ref<Node>& sprite : std::vector(stage::scene()->children())) sprite->setZ(static_cast<int>(random()));
  return bench::medianMilliseconds(kFrames, window::drawFrame);
}

// Named so that it comes first.
const bench::Measurement kBatching("batching", [] {
  support::openHeadlessWindow(kWindow);
  return bench::Rows{
      {"400 sprites and textures / 16 over the same area", frameMilliseconds(20), frameMilliseconds(4), 3}};
});

}  // namespace
