/*
 * Draws random choices from one seeded generator, so the order of calls decides the results. It
 * scales the generator's raw output itself, because the standard fixes that output but not what
 * its distributions make of it.
 */
#pragma once

#include <iterator>
#include <random>

#include "engine/Geometry.h"

namespace abuse {

// Chance that a seed repeats, with any standard library.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  // Both ends are included: for 3 to 5, a raw 10 gives 10 % 3 = 1, hence 4.
  int between(int least, int most) { return least + static_cast<int>(generator_() % (most - least + 1)); }
  float share() { return between(0, kShares - 1) / float{kShares}; }  // from 0 to just under 1
  bool chance(float probability) { return share() < probability; }

  engine::Vec2 pointIn(engine::Rect area) { return {area.x + share() * area.width, area.y + share() * area.height}; }

  template <class Range>
  auto oneOf(const Range& choices) {
    // The range must not be empty, or the modulus would be 0.
    return std::begin(choices)[between(0, std::ssize(choices) - 1)];
  }

  // The weights must not all be 0.
  template <class Range, class WeightOf>
  const auto& weighted(const Range& choices, WeightOf weightOf) {
    double total = 0;
    for (const auto& choice : choices) total += weightOf(choice);
    // With weights 1 and 3 and a share of 0.5, `left` starts at 2, falls to 1, then to -2, which
    // picks the second. A weight of 0 is never picked.
    double left = share() * total;
    auto chosen = std::begin(choices);
    while ((left -= weightOf(*chosen)) >= 0) ++chosen;
    return *chosen;
  }

 private:
  static constexpr int kShares = 1 << 20;

  std::mt19937 generator_;
};

}  // namespace abuse
