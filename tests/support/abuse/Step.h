#pragma once

#include <map>
#include <stdexcept>
#include <string>

// Playing the game at random, to find what no one thought of testing. See tools/abuse.
namespace abuse {

// The smallest thing that happens to the game. All but the launch and the frames count as events.
enum class Step { kLaunch, kFrame, kTouchDown, kTouchMove, kTouchUp, kBackKey, kLifeCycle, kConnection, kDownload };

// How often each thing was seen, by its name.
using Tally = std::map<std::string, long>;

// A rule that the game broke.
struct Fault : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace abuse
