/*
 * Collects filled rectangles and strokes and draws them. Rectangles go straight to the renderer on
 * each draw; strokes are painted into a raster that covers their joint bounds, and adding a stroke
 * or clearing discards it. Rectangles therefore lie beneath the strokes, whatever the order of
 * adding.
 */
#include "engine/scene/Shape.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kSoftEdge = 2;  // room for the smoothing around a stroke

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
  const Vec2 along = to - from;
  // The nearest point is held between the two ends, which makes round caps; a segment without
  // length, as a dot has, would otherwise divide by zero.
  const float share = from == to ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0f, 1.0f);
  const Vec2 away = point - from - along * share;
  return std::sqrt(dot(away, away));
}

// Where strokes of one colour meet, the stronger counts, so that the joints of a line are no darker than the rest.
void paintPixel(Color& pixel, Color color) {
  const bool sameHue = pixel.r == color.r && pixel.g == color.g && pixel.b == color.b;
  // Fully transparent pixels take the colour as it is, and the same colour at equal or lower alpha
  // changes nothing.
  if (pixel.a == 0 || (sameHue && color.a > pixel.a)) {
    pixel = color;
  } else if (!sameHue) {
    pixel = color.over(pixel);
  }
}

void paintSegment(Image& image, Vec2 from, Vec2 to, float radius, Color color) {
  // Half a pixel past the radius gives a smooth edge: at radius 3, a pixel centre 2.5 away is
  // fully covered, one 3 away by half and one 3.5 away not at all.
  const float reach = radius + 0.5f;
  const Rect canvas{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  const Rect near = Rect::spanning(from, to).grownBy(reach).intersection(canvas);
  for (int y = static_cast<int>(near.y); y < near.top() && y < image.height; ++y) {
    for (int x = static_cast<int>(near.x); x < near.right() && x < image.width; ++x) {
      const float coverage = std::min(reach - distanceToSegment({x + 0.5f, y + 0.5f}, from, to), 1.0f);
      if (coverage <= 0) continue;
      paintPixel(image.pixels[y * image.width + x], color * Color{.a = static_cast<std::uint8_t>(coverage * 255)});
    }
  }
}

}  // namespace

Ref<Shape> Shape::create(float lineWidth) { return std::make_shared<Shape>(lineWidth); }

Shape::Shape(float lineWidth) : lineWidth_(lineWidth) {}

void Shape::setLineWidth(float width) { lineWidth_ = width; }

// The width is taken now, so a later setLineWidth leaves this line alone.
void Shape::addLine(Vec2 from, Vec2 to, Color color) { addStroke({from, to, lineWidth_ / 2, color}); }

void Shape::addPolyline(std::span<const Vec2> points, Color color) {
  for (std::size_t i = 1; i < points.size(); ++i) addLine(points[i - 1], points[i], color);
}

void Shape::addDot(Vec2 centre, float radius, Color color) { addStroke({centre, centre, radius, color}); }

void Shape::addRect(Rect rect, Color color) { fills_.push_back({rect, color}); }

void Shape::clear() {
  fills_.clear();
  strokes_.clear();
  raster_.discard();
}

void Shape::addStroke(const Stroke& stroke) {
  const Rect reach = Rect::spanning(stroke.from, stroke.to).grownBy(stroke.radius + kSoftEdge);
  // The first stroke starts the bounds afresh, which is why clear need not reset them.
  strokeBounds_ = strokes_.empty() ? reach : strokeBounds_.joinedWith(reach);
  strokes_.push_back(stroke);
  raster_.discard();
}

void Shape::paintStrokes(Image& image, float density) const {
  // Scene y runs up and image rows run down: with left 10, top 50 and density 2, the point (15,
  // 40) lands on pixel (10, 20).
  const auto toPixel = [&](Vec2 p) { return Vec2{p.x - strokeBounds_.x, strokeBounds_.top() - p.y} * density; };
  for (const Stroke& stroke : strokes_) {
    paintSegment(image, toPixel(stroke.from), toPixel(stroke.to), stroke.radius * density, stroke.color);
  }
}

// Thousands of thin triangles a frame are slow on a software driver, so the strokes are painted once into a texture.
void Shape::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
  for (const Fill& fill : fills_) renderer.draw({.area = fill.rect, .tint = fill.color * tint}, toWorld);
  if (strokes_.empty()) return;
  raster_.draw(renderer, strokeBounds_, toWorld, tint,
               [this](Image& image, float density) { paintStrokes(image, density); });
}

}  // namespace engine
