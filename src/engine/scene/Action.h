#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// A change to a node over time, started with Node::run. An action is a value: running it runs a copy, so one action
// may serve many nodes. Each call advances it by `seconds`; once it has ended it answers the time it did not need.
using Action = std::function<std::optional<float>(Node& node, float seconds)>;

// Maps the share of the time that has passed to the share of the way.
using Ease = float (*)(float);

namespace ease {
float linear(float t);
float quinticOut(float t);
}  // namespace ease

//   coin->run(act::sequence({act::delay(1), act::moveTo(0.5f, basket), act::call([this] { onLanded(); })}));
namespace act {

Action moveTo(float seconds, Vec2 position, Ease ease = ease::linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = ease::linear);
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position);
Action scaleTo(float seconds, float scale, Ease ease = ease::linear);
Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);  // the shorter way round
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

Action delay(float seconds);
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);

// For the scheduler: while this lives, a sequence takes no further step once `stopped` is set. So a callback that
// stops its own action, or removes its node, is the last thing that action does.
class StopWhen {
 public:
  explicit StopWhen(const bool& stopped);
  StopWhen(const StopWhen&) = delete;
  ~StopWhen();

 private:
  const bool* outer_;
};

}  // namespace act
}  // namespace engine
