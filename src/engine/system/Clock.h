#pragma once

#include <cstdint>
#include <ctime>

// The game's only source of time and date, so that a test can set the calendar and step the frames.
namespace engine::clock {

// Since the epoch.
std::time_t now();
std::int64_t nowMilliseconds();

// Stops following the system's clock: from here on, time passes only with the frames that are stepped.
void setTime(std::time_t time);

// Moves a clock that was set. The frame loop calls it.
void advance(double seconds);

}  // namespace engine::clock
