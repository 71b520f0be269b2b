#pragma once

#include <memory>

#include "engine/graphics/Image.h"
#include "engine/graphics/Shelves.h"

namespace engine {

struct Page;

// A picture's place on a page, which is one texture of the graphics card. Small pictures share pages, so that many can
// be drawn in one call; each has a border of its own pixels, so that filtering never reaches a neighbour. A page lives
// as long as any of its slots.
class PageSlot {
 public:
  explicit PageSlot(const Image& image);
  PageSlot(const PageSlot&) = delete;
  ~PageSlot();

  static int largestSide();

  int width() const { return place_.width - 2; }
  int height() const { return place_.height - 2; }
  unsigned glTexture() const;

  // From fractions of the picture, counted from its bottom left, to the page's texture coordinates.
  const Transform& toPage() const { return toPage_; }

 private:
  std::shared_ptr<Page> page_;
  Shelves::Place place_;
  Transform toPage_;
};

namespace pages {

// Gives back to the graphics card the pages that have lost their last slot. That waits for this call because a texture
// may die where there is no context, as at the end of the process.
void releaseUnused();

int count();

}  // namespace pages
}  // namespace engine
