#pragma once

#include <cmath>
#include <cstdint>

// Everywhere in the scene x points right and y up from the bottom left, and a positive angle turns clockwise.
namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;

  // The point at these fractions of the width and the height.
  constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
  constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  static Rect spanning(Vec2 corner, Vec2 opposite);
  bool operator==(const Rect&) const = default;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return origin() + size().centre(); }

  // The edges belong to the rectangle.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool overlaps(Rect other) const {
    return other.x < right() && x < other.right() && other.y < top() && y < other.top();
  }
  constexpr bool encloses(Rect other) const {
    return contains(other.origin()) && contains({other.right(), other.top()});
  }

  // Without area where the two don't overlap.
  Rect intersection(Rect other) const;

  Rect joinedWith(Rect other) const;  // the smallest that encloses both
  constexpr Rect grownBy(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
};

// An affine map: p goes to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  bool operator==(const Transform&) const = default;

  constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 apply(Vec2 p) const { return turn(p) + origin; }

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
  }

  Transform inverse() const;
  Rect boundsOf(Rect rect) const;
};

// Alpha is not premultiplied.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  bool operator==(const Color&) const = default;

  // Channel by channel, each as a fraction of 255.
  constexpr Color operator*(Color other) const {
    const auto times = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
  }

  constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
  Color over(Color beneath) const;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kOrange{255, 127, 0};

// The point of a node, in fractions of its size, that lies at its position and about which it scales and turns.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
}  // namespace anchor

}  // namespace engine
