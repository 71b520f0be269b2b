/*
 * Places pictures in textures, small ones together on shared pages and a large one on a page of
 * its own. A slot copies its bordered picture into the room that findRoom gives it, and returns
 * that room when it dies. An emptied page stays in allPages, where it can be filled again until
 * releaseUnused deletes its texture.
 */
#include "engine/graphics/Page.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/Gl.h"

namespace engine {

struct Page {
  Page(int width, int height, bool shared)
      : size{static_cast<float>(width), static_cast<float>(height)},
        shared(shared),
        shelves(width, Shelves::shelfHeight(height)),
        texture(gl::createTexture(width, height)) {}

  Size size;
  bool shared;
  Shelves shelves;
  GLuint texture;
};

namespace {

constexpr int kSharedSide = 2048;
constexpr int kTallestShared = 400;  // a taller shelf would waste much of a page

std::vector<std::shared_ptr<Page>> allPages;

std::pair<std::shared_ptr<Page>, Shelves::Place> findRoom(int width, int height) {
  const bool shares = width <= kSharedSide && height <= kTallestShared;
  for (const auto& page : allPages) {
    if (!shares || !page->shared) continue;
    if (const auto place = page->shelves.take(width, height)) return {page, *place};
  }
  allPages.push_back(std::make_shared<Page>(shares ? kSharedSide : width, shares ? kSharedSide : height, shares));
  // A new page always has room: its shelves were given the rounded height, so a picture 410 high
  // finds the 416 rows it asks for.
  return {allPages.back(), *allPages.back()->shelves.take(width, height)};
}

}  // namespace

PageSlot::PageSlot(const Image& image) {
  const Image bordered = image.withBorder();
  std::tie(page_, place_) = findRoom(bordered.width, bordered.height);
  glBindTexture(GL_TEXTURE_2D, page_->texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place_.x, place_.y, place_.width, place_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bordered.pixels.data());

  // The picture's top row comes first on the page.
  const Size page = page_->size;
  // The y axis is turned over: for a picture 10 high placed at y = 0 on a page of 2048, its bottom
  // maps to 11 / 2048 and its top to 1 / 2048.
  toPage_ = {.xAxis = {image.width / page.width, 0},
             .yAxis = {0, -image.height / page.height},
             .origin = {(place_.x + 1) / page.width, (place_.y + 1 + image.height) / page.height}};
}

PageSlot::~PageSlot() { page_->shelves.giveBack(place_); }

int PageSlot::largestSide() {
  static const int side = gl::integer(GL_MAX_TEXTURE_SIZE) - 2;
  return side;
}

unsigned PageSlot::glTexture() const { return page_->texture; }

void pages::releaseUnused() {
  std::erase_if(allPages, [](const auto& page) {
    // One reference is the list's own; any other belongs to a slot.
    if (page.use_count() > 1) return false;
    glDeleteTextures(1, &page->texture);
    return true;
  });
}

int pages::count() { return static_cast<int>(allPages.size()); }

}  // namespace engine
