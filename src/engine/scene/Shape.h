#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace engine {

// Lines, dots and rectangles in the node's own space, kept until cleared.
class Shape : public Node {
 public:
  static Ref<Shape> create(float lineWidth = 2);

  explicit Shape(float lineWidth = 2);

  void setLineWidth(float width);
  void addLine(Vec2 from, Vec2 to, Color color);
  void addPolyline(std::span<const Vec2> points, Color color);  // open
  void addDot(Vec2 centre, float radius, Color color);
  void addRect(Rect rect, Color color);  // filled
  void clear();

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;
};

}  // namespace engine
