#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A picture, or without a texture a rectangle of solid colour. Anchored at its centre.
class Sprite : public Node {
 public:
  // Never null: a file that can't be loaded gives a sprite with no texture and no size, which draws nothing.
  static Ref<Sprite> create(const std::string& file);
  static Ref<Sprite> create(Ref<Texture> texture);
  static Ref<Sprite> solid(Size size, Color fill);
  static Ref<Sprite> spacer(Size size);  // takes room and shows nothing

  // The size that a sprite of this file has.
  static Size measure(const std::string& file);

  Sprite();

  const Ref<Texture>& texture() const { return texture_; }

  // Both take on the picture's size. After setSize the whole picture is stretched over the new size.
  void setTexture(Ref<Texture> texture);
  void setImage(const std::string& file);

  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }

  // Shows only this part of the sprite, given in fractions of its size, where it was.
  void setCrop(Rect part) { crop_ = part; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  Ref<Texture> texture_;
  Rect crop_{0, 0, 1, 1};
  bool flippedY_ = false;
};

}  // namespace engine
