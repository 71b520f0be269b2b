#pragma once

#include "engine/Geometry.h"

namespace engine {

class Texture;

enum class Blend { kNormal, kAdditive };

struct Quad {
  const Texture* texture = nullptr;  // none: a solid colour
  Rect area;                         // in the node's space
  Rect source{0, 0, 1, 1};           // in fractions of the texture from its bottom left; a negative height flips it
  Color tint;
  Blend blend = Blend::kNormal;
};

// What nodes draw with. It gathers their quads into as few draw calls as the textures allow.
class Renderer {
 public:
  void draw(const Quad& quad, const Transform& toWorld);

  // Until the matching pop, only what lies inside this and every earlier rectangle is drawn.
  void pushClip(Rect world);
  void popClip();
};

}  // namespace engine
