/*
 * Turns a finger's latest moves into a velocity, and a velocity into a run handed out frame by
 * frame. RecentMoves needs `restart` when a drag begins, or its first move is timed from an older
 * moment. Glide takes over from there, and its caller applies what `advance` returns until the run
 * stops.
 */
#include "core/views/Fling.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Action.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"

namespace {

constexpr std::size_t kMovesKept = 5;

}  // namespace

void RecentMoves::restart() {
  moves_.clear();
  lastMilliseconds_ = engine::clock::nowMilliseconds();
}

void RecentMoves::add(engine::Vec2 step) {
  const long frame = engine::stage::frameNumber();
  if (!moves_.empty() && moves_.back().frame == frame) {
    // x adds up while y is replaced, being an offset and not a step: (3, 1) then (4, 2) in one
    // frame make (7, 2).
    moves_.back().step = {moves_.back().step.x + step.x, step.y};
    return;
  }
  if (moves_.size() == kMovesKept) moves_.pop_front();
  const std::int64_t now = engine::clock::nowMilliseconds();
  moves_.push_back({step, (now - std::exchange(lastMilliseconds_, now)) / 1000.0f, frame});
}

engine::Vec2 RecentMoves::velocity() const {
  Move total{};
  for (const Move& move : moves_) total = {total.step + move.step, total.seconds + move.seconds};
  return total.seconds > 0 && total.seconds < timeLimit_ ? total.step / total.seconds : engine::Vec2{};
}

// The fourth root keeps fast flings short: 1280 units a second give 256, then 16, then 4 seconds.
float Glide::durationOfFling(engine::Vec2 velocity) { return std::sqrt(std::sqrt(velocity.length() / 5)); }

void Glide::start(float distance, float seconds, bool eased) {
  distance_ = distance;
  duration_ = seconds;
  moved_ = elapsed_ = 0;
  eased_ = eased;
  running_ = true;
}

float Glide::advance(float seconds) {
  elapsed_ += seconds;
  // A duration of zero counts as finished, so the whole distance comes in one step.
  const float time = elapsed_ < duration_ ? elapsed_ / duration_ : 1;
  const float progress = eased_ ? engine::ease::quinticOut(time) : time;
  // Taken from the total already handed out, so uneven frames don't add up to a drift.
  const float step = distance_ * progress - moved_;
  moved_ += step;
  if (1 - progress <= std::numeric_limits<float>::epsilon() || std::abs(step) < 1) stop();
  return step;
}
