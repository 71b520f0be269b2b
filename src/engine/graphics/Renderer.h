#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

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
  // For the bound canvas, whose pixels are counted from its bottom left.
  Renderer(Size canvas, const Transform& worldToPixels);

  // The quad's texture must live until the frame is finished.
  void draw(const Quad& quad, const Transform& toWorld);

  // Until the matching pop, only what lies inside this and every earlier rectangle is drawn.
  void pushClip(Rect world);
  void popClip();

  const Transform& worldToPixels() const { return worldToPixels_; }

  // Whether any of the rectangle lies on the canvas and inside the clip.
  bool shows(Rect world) const;

  // All that was drawn so far, in a form that outlives the textures. Two frames of equal looks have equal pixels.
  using Look = std::vector<std::tuple<std::uint64_t, Rect, Color, Blend, Transform, Rect>>;
  Look look() const;

  // Paints all that was drawn over this background, and answers how many draw calls that took.
  int finish(Color background);

 private:
  struct Item {
    Quad quad;
    Transform unitToPixels;  // places the unit square where the quad is
    Rect bounds;             // in pixels, before clipping
    Rect clip;
  };
  class Batches;

  bool hidesAllBefore(const Item& item) const;

  Size canvas_;
  Transform worldToPixels_;
  std::vector<Rect> clips_;  // in whole pixels; the first is the canvas
  std::vector<Item> items_;
};

}  // namespace engine
