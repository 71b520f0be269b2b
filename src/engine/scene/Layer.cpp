/*
 * Draws the node's rectangle untextured in its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Screen.h"

namespace engine {

Layer::Layer(Color fill) {
  placeByCorner();
  setAnchor(anchor::kCentre);
  setSize(screen::size());
  setFill(fill);
}

void Layer::setFill(Color fill) {
  // setColor leaves the alpha alone, so the opacity needs a call of its own.
  setColor(fill);
  setOpacity(fill.a);
}

void Layer::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
  renderer.draw({.area = Rect::of(size()), .tint = tint}, toWorld);
}

}  // namespace engine
