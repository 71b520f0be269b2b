#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

class PageSlot;

// A picture that can be drawn. It reaches the graphics card when it is first drawn and leaves it with its last owner.
class Texture {
 public:
  static std::shared_ptr<Texture> create(Image image);

  Texture(Image image, std::string name);
  Texture(Size size, std::string name);  // decodes the file of that name when it is first drawn
  Texture(const Texture&) = delete;
  ~Texture();

  Size size() const { return size_; }

  // The file it was loaded from, as it was asked for; empty for any other texture.
  const std::string& name() const { return name_; }

  // Never 0 and, unlike its address, never given to a later texture.
  std::uint64_t serial() const { return serial_; }

  bool isOpaque() const;

  // For the renderer: the mipmap that suits the whole picture shown at this many pixels. Each mipmap is made when it is
  // first needed and has its own place on a page, so pieces that are shown small take little room and share one page.
  const PageSlot& mipmapFor(Size shown) const;

 private:
  void setPixels(Image image) const;
  const Image& pixels() const;

  Size size_;
  std::string name_;
  std::uint64_t serial_;
  mutable Image premultiplied_;
  mutable bool opaque_ = false;
  mutable std::vector<std::unique_ptr<PageSlot>> mipmaps_;
};

// The cache of textures by file name. Dropping an entry leaves the texture alive for those who use it.
namespace textures {

// Null, and a line in the log, when the file is missing or can't be decoded. A packaged asset is trusted
// beyond its header and decoded only when it is first drawn; a file given by its absolute path is decoded at once.
std::shared_ptr<Texture> load(const std::string& file);

void forget(const std::string& file);
void forgetAll();

}  // namespace textures
}  // namespace engine
