/*
 * Works out boxes, inverse maps and blended colours as pure calculations: each function reads its
 * values, changes none of them and returns a new one.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::spanning(Vec2 corner, Vec2 opposite) {
  const Vec2 diagonal = opposite - corner;
  return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(diagonal.x), std::abs(diagonal.y)};
}

Rect Rect::joinedWith(Rect other) const {
  return spanning({std::min(x, other.x), std::min(y, other.y)},
                  {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::intersection(Rect other) const {
  const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

// The axes must not be parallel or zero: the determinant is then 0 and the division gives no
// finite map.
Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  back.origin = -back.turn(origin);
  return back;
}

// A moved side that points left or down shifts the low edge: a width of 4 under xAxis {-1, 0} puts
// the left edge 4 before the moved corner.
Rect Transform::boundsOf(Rect rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

// White with alpha 128 over opaque black: 127 of the black still shows, alpha is 255 and each
// channel 255 * 128 / 255 = 128. The early return also keeps alpha from being a zero divisor.
Color Color::over(Color beneath) const {
  const int showing = beneath.a * (255 - a) / 255;
  if (showing == 0) return *this;
  const int alpha = a + showing;
  const auto mix = [&](int top, int bottom) { return static_cast<std::uint8_t>((top * a + bottom * showing) / alpha); };
  return {mix(r, beneath.r), mix(g, beneath.g), mix(b, beneath.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace engine
