/*
 * Gives the drawing tests an empty scene in a square window and ways to look at the result. A test
 * adds pictures to the scene, and the helpers capture the screen anew at each call, so they see
 * changes made in between. Captured images begin with the top row, and the helpers turn that into
 * scene coordinates, which begin at the bottom left.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/graphics/Capture.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/Folders.h"
#include "support/Headless.h"

namespace engine {

// The plus turns a channel into an int, as a byte would be printed as a character. GoogleTest
// finds these functions because they share the namespace of their types.
inline void PrintTo(Color c, std::ostream* out) { *out << +c.r << '/' << +c.g << '/' << +c.b << '/' << +c.a; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << 'x' << size.height; }

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

inline bool looksLike(Color a, Color b) {
  // Blending rounds, so each channel may be off by up to 3, alpha included.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 3;
}

MATCHER_P(LooksLike, expected, "") { return looksLike(arg, expected); }

inline Image filled(int width, int height, Color color) {
  return {width, height, std::vector<Color>(width * height, color)};
}

// An empty scene in a window of 400 x 400.
class Canvas : public testing::Test {
 protected:
  static constexpr int kSide = 400;

  Canvas() {
    support::openHeadlessWindow({kSide, kSide});
    stage::setScene(scene);
  }

  Sprite* show(Image image, Vec2 corner) {
    return scene->add(Sprite::create(Texture::create(std::move(image))), {.at = corner, .anchor = anchor::kBottomLeft});
  }

  // Counted from the bottom left, as in the scene.
  static Color pixel(int x, int y) { return captureScreen().at(x, kSide - 1 - y); }

  static long countPixels(Color color) {
    return std::ranges::count_if(captureScreen().pixels, [&](Color pixel) { return looksLike(pixel, color); });
  }

  // The pixels that are not black, from the bottom left.
  static Rect inkBounds() {
    const Image image = captureScreen();
    std::optional<Rect> bounds;
    for (int i = 0; i < kSide * kSide; ++i) {
      if (looksLike(image.pixels[i], kBlack)) continue;
      // Pixel 0 is the top left one and becomes (0, 399).
      const Rect dot(i % kSide, kSide - 1 - i / kSide, 1, 1);
      // The first dot starts the bounds; starting from an empty Rect could draw the origin in.
      bounds = bounds.value_or(dot).joinedWith(dot);
    }
    return bounds.value_or(Rect{});
  }

  Ref<Node> scene = Node::create();
  support::TemporaryFolder folder;
};

}  // namespace engine
