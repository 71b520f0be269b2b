/*
 * Gives the system's time until a time is set, and after that a stored time which only advance
 * moves.
 */
#include "engine/system/Clock.h"

#include <chrono>
#include <optional>

namespace engine::clock {
namespace {

std::optional<std::chrono::microseconds> steppedTime;

}  // namespace

std::time_t now() { return nowMilliseconds() / 1000; }

std::int64_t nowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steppedTime ? *steppedTime : system_clock::now().time_since_epoch()).count();
}

void setTime(std::time_t time) { steppedTime = std::chrono::seconds(time); }

void advance(double seconds) {
  // Counting in microseconds keeps short frames from being lost: 1/60 s adds 16667.
  if (steppedTime)
    *steppedTime += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace engine::clock
