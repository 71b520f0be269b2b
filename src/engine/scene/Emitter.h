#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Texture;

// A value drawn anew for each particle: base, give or take up to the variance.
template <class T>
struct Varying {
  T base{};
  T variance{};
};

// What a .plist definition says of an emitter. Times are in seconds, angles in degrees.
struct Emitter {
  using VaryingColor = std::array<Varying<float>, 4>;  // red, green, blue and alpha, from 0 to 1

  // Nothing, and a line in the log, when the file can't be read. Its picture is looked for in the same folder.
  static std::optional<Emitter> load(const std::string& file);

  int maxParticles = 0;  // alive at once; this many are emitted in one lifespan
  float duration = 0;    // negative: without end
  Varying<float> lifespan;
  Varying<float> angle;  // anticlockwise from the right
  Vec2 gravity;
  Vec2 positionVariance;
  Varying<float> speed;
  Varying<float> tangentialAcceleration;
  Varying<float> radialAcceleration;
  Varying<float> startSize;
  Varying<float> endSize;  // a negative base keeps the start size
  Varying<float> startSpin;
  Varying<float> endSpin;
  VaryingColor startColor;
  VaryingColor endColor;
  bool additive = false;
  std::shared_ptr<Texture> texture;
};

}  // namespace engine
