/*
 * Makes nodes that each draw one textured or plain rectangle. Setting a texture also sets the
 * node's size, so a size of the caller's own has to be set after it.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) { return create(textures::load(file)); }

Ref<Sprite> Sprite::create(Ref<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setTexture(std::move(texture));
  return sprite;
}

Ref<Sprite> Sprite::solid(Size size, Color fill) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setSize(size);
  sprite->setColor(fill);
  // The alpha goes into the node's opacity as well, and a spacer passes 0 here.
  sprite->setOpacity(fill.a);
  return sprite;
}

Ref<Sprite> Sprite::spacer(Size size) { return solid(size, {.a = 0}); }

Size Sprite::measure(const std::string& file) { return create(file)->size(); }

Sprite::Sprite() { setAnchor(anchor::kCentre); }

void Sprite::setTexture(Ref<Texture> texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setImage(const std::string& file) { setTexture(textures::load(file)); }

void Sprite::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
  const Rect area{crop_.x * width(), crop_.y * height(), crop_.width * width(), crop_.height * height()};
  if (area.width <= 0 || area.height <= 0) return;
  // Mirrors the crop and reads it backwards: a crop with y 0.25 and height 0.5 gives y 0.75 and
  // height -0.5, so the source runs from 0.75 up to 0.25.
  const Rect source = flippedY_ ? Rect{crop_.x, 1 - crop_.y, crop_.width, -crop_.height} : crop_;
  renderer.draw({.texture = texture_.get(), .area = area, .source = source, .tint = tint}, toWorld);
}

}  // namespace engine
