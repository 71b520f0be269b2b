#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

// A picture that can be drawn. It reaches the graphics card when it is first drawn and leaves it with its last owner.
class Texture {
 public:
  static std::shared_ptr<Texture> create(Image image);

  Size size() const { return size_; }

  // The file it was loaded from, as it was asked for; empty for any other texture.
  const std::string& name() const { return name_; }

 private:
  Size size_;
  std::string name_;
};

// The cache of textures by file name. Dropping an entry leaves the texture alive for those who use it.
namespace textures {

// Null, and a line in the log, when the file is missing or can't be decoded.
std::shared_ptr<Texture> load(const std::string& file);

void forget(const std::string& file);
void forgetAll();

}  // namespace textures
}  // namespace engine
