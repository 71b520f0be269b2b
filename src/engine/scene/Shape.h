#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Raster.h"
#include "engine/scene/Node.h"

namespace engine {

// Lines, dots and rectangles in the node's own space, kept until cleared. Rectangles lie beneath the rest.
class Shape : public Node {
 public:
  static Ref<Shape> create(float lineWidth = 2);

  explicit Shape(float lineWidth = 2);

  void setLineWidth(float width);  // of the lines added from now on
  void addLine(Vec2 from, Vec2 to, Color color);
  void addPolyline(std::span<const Vec2> points, Color color);  // open
  void addDot(Vec2 centre, float radius, Color color);
  void addRect(Rect rect, Color color);  // filled
  void clear();

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  struct Fill {
    Rect rect;
    Color color;
  };

  // All that lies within `radius` of a segment, which for a dot has no length.
  struct Stroke {
    Vec2 from;
    Vec2 to;
    float radius;
    Color color;
  };

  void addStroke(const Stroke& stroke);
  void paintStrokes(Image& image, float density) const;

  float lineWidth_;
  std::vector<Fill> fills_;
  std::vector<Stroke> strokes_;
  Rect strokeBounds_;
  mutable Raster raster_;
};

}  // namespace engine
