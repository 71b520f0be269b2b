/*
 * Builds the actions that move, turn, fade and order nodes, as closures that carry their own
 * progress. Most changes to a node go through tween, which remembers the starting value, and
 * timed, which counts the time and answers what is left over. sequence, together and forever pass
 * that leftover on, so chained actions lose no time between frames. StopWhen sets the flag that
 * these three look at between calls.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

float ease::linear(float t) { return t; }
// Starts fast and settles gently: halfway through the time it gives 1 - 0.03125 = 0.96875 of the
// way.
float ease::quinticOut(float t) { return 1 + std::pow(t - 1, 5.0f); }

namespace act {
namespace {

using Leftover = std::optional<float>;

// Six frames of a sixtieth must make a tenth of a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

// Points at the flag of the innermost living StopWhen; null when there is none.
const bool* runningActionStopped = nullptr;

bool wasStopped() { return runningActionStopped && *runningActionStopped; }

// Calls apply(node, share of the time) on every step, and with exactly 1 on the last.
template <class Apply>
Action timed(float duration, Apply apply) {
  return [=, elapsed = 0.0](Node& node, float seconds) mutable -> Leftover {
    elapsed += seconds;
    // With a duration of 0 the first step is already the last, so the division below is never
    // reached.
    const bool done = elapsed >= duration - kTimeTolerance;
    apply(node, done ? 1.0f : static_cast<float>(elapsed / duration));
    return done ? Leftover(std::max(0.0, elapsed - duration)) : std::nullopt;
  };
}

// Calls apply(node, what `read` gave on the first step, share of the time).
template <class Value, class Apply>
Action tween(float duration, Value (Node::*read)() const, Apply apply) {
  // The start is read on the first step and not when the action is built, so a move within a
  // sequence sets out from where the step before it ended.
  return timed(duration, [=, start = std::optional<Value>()](Node& node, float t) mutable {
    if (!start) start = (node.*read)();
    apply(node, *start, t);
  });
}

Vec2 mix(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) { return std::lround(from + (to - from) * t); }

}  // namespace

// The previous flag is put back on destruction, so an action run within another action's callback
// does not disturb the outer one. The flag must outlive this object.
StopWhen::StopWhen(const bool& stopped) : outer_(std::exchange(runningActionStopped, &stopped)) {}
StopWhen::~StopWhen() { runningActionStopped = outer_; }

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return tween(seconds, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, ease(t))); });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  return tween(seconds, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * ease(t)); });
}

// A cubic curve by repeated mixing: three points between the four given ones, two between those,
// then the one on the curve.
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
  return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
    const Vec2 middle = mix(firstControl, secondControl, t);
    node.setPosition(
        mix(mix(mix(from, firstControl, t), middle, t), mix(middle, mix(secondControl, position, t), t), t));
  });
}

Action scaleTo(float seconds, float scale, Ease ease) {
  return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) {
    node.setScale(mix(from, Vec2{scale, scale}, ease(t)));
  });
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, &Node::rotation,
               [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the rotation runs from
    // -10, which looks the same as 350, up to 10.
    node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
  });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
  return tween(seconds, &Node::opacity,
               [=](Node& node, std::uint8_t from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
  return tween(seconds, &Node::color, [=](Node& node, Color from, float t) {
    node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
  });
}

Action delay(float seconds) {
  return timed(seconds, [](Node&, float) {});
}

// Takes no time: all the seconds it was given are left for the next step.
Action call(std::function<void()> callback) {
  return [callback = std::move(callback)](Node&, float seconds) -> Leftover {
    callback();
    return seconds;
  };
}

Action sequence(std::vector<Action> steps) {
  return [steps = std::move(steps), next = std::size_t{0}](Node& node, float seconds) mutable {
    Leftover left = seconds;
    // A step of 0.25 seconds that ends a delay with 0.1 left over gives the next action 0.1 in the
    // same frame. When stopped, the sequence answers its leftover and so counts as ended.
    while (left && next < steps.size() && !wasStopped()) {
      left = steps[next](node, *left);
      if (left) ++next;
    }
    return left;
  };
}

Action together(std::vector<Action> parts) {
  return [parts = std::move(parts)](Node& node, float seconds) mutable -> Leftover {
    float least = seconds;
    std::erase_if(parts, [&](Action& part) {
      // Once stopped, the remaining parts are dropped without being called.
      const Leftover left = wasStopped() ? seconds : part(node, seconds);
      // The part that ends last decides: if the last two leave 0.04 and 0.07, the answer is 0.04.
      // Parts that ended in earlier frames are gone and don't count.
      least = std::min(least, left.value_or(0));
      return left.has_value();
    });
    return parts.empty() ? Leftover(least) : std::nullopt;
  };
}

Action forever(Action action) {
  return [action, round = action](Node& node, float seconds) mutable -> Leftover {
    while (const Leftover left = round(node, seconds)) {
      // A finished round has used up its state, so the next starts from the untouched copy. An
      // action of 0.1 given 0.25 seconds runs two whole rounds and about half of a third.
      round = action;
      if (*left >= seconds || wasStopped()) break;  // a round that takes no time runs once a frame
      seconds = *left;
    }
    return std::nullopt;
  };
}

}  // namespace act
}  // namespace engine
