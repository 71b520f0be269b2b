/*
 * Loads textures through a cache by file name and makes the mipmaps the renderer draws. A texture
 * starts either with its pixels or with only its measured size; in the second case pixels()
 * decodes the file at the first call to isOpaque or mipmapFor. The full-size premultiplied image
 * is kept, as each further mipmap is made from it.
 */
#include "engine/graphics/Texture.h"

#include <unordered_map>

#include "engine/graphics/Page.h"

namespace engine {
namespace {

// Bilinear filtering misses no pixel down to half size; halving a little earlier keeps fine detail from shimmering.
constexpr float kSmallestScale = 0.55f;

// A side of 100 shown at 30 becomes 50: 30 is below 55 but not below 27.5. A side too large for a
// page is halved however large it is shown.
int mipmapSide(int side, float shown) {
  while (side > 1 && (shown < side * kSmallestScale || side > PageSlot::largestSide())) side = (side + 1) / 2;
  return side;
}

std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
std::uint64_t lastSerial = 0;

std::shared_ptr<Texture> open(const std::string& file) {
  if (file.starts_with('/')) {
    std::optional<Image> image = Image::load(file);
    return image ? std::make_shared<Texture>(std::move(*image), file) : nullptr;
  }
  const std::optional<Size> size = Image::measure(file);
  return size ? std::make_shared<Texture>(*size, file) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> Texture::create(Image image) { return std::make_shared<Texture>(std::move(image), ""); }

Texture::Texture(Image image, std::string name)
    : Texture(Size{static_cast<float>(image.width), static_cast<float>(image.height)}, std::move(name)) {
  setPixels(std::move(image));
}

Texture::Texture(Size size, std::string name) : size_(size), name_(std::move(name)), serial_(++lastSerial) {}

Texture::~Texture() = default;

bool Texture::isOpaque() const {
  pixels();
  return opaque_;
}

// The reference stays valid while mipmaps_ grows, since the vector holds pointers and not the
// slots themselves.
const PageSlot& Texture::mipmapFor(Size shown) const {
  const Image& full = pixels();
  const int width = mipmapSide(full.width, shown.width);
  const int height = mipmapSide(full.height, shown.height);
  for (const auto& mipmap : mipmaps_) {
    if (mipmap->width() == width && mipmap->height() == height) return *mipmap;
  }
  if (width == full.width && height == full.height) return *mipmaps_.emplace_back(std::make_unique<PageSlot>(full));
  return *mipmaps_.emplace_back(std::make_unique<PageSlot>(full.reducedTo(width, height)));
}

// An image without pixels, such as a failed decode, becomes one clear pixel, while size_ keeps
// what was measured.
void Texture::setPixels(Image image) const {
  premultiplied_ = image.pixels.empty() ? Image::clear(1, 1) : std::move(image);
  opaque_ = premultiplied_.isOpaque();
  if (!opaque_) premultiplied_.premultiply();
}

const Image& Texture::pixels() const {
  if (premultiplied_.pixels.empty()) setPixels(Image::load(name_).value_or(Image{}));
  return premultiplied_;
}

std::shared_ptr<Texture> textures::load(const std::string& file) {
  if (const auto found = cache.find(file); found != cache.end()) return found->second;
  std::shared_ptr<Texture> texture = open(file);
  // A failure is not cached, so the next call tries the file again.
  if (texture) cache.emplace(file, texture);
  return texture;
}

void textures::forget(const std::string& file) { cache.erase(file); }
void textures::forgetAll() { cache.clear(); }

}  // namespace engine
