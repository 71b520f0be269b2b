#pragma once

#include <cstdint>
#include <deque>

#include "engine/Geometry.h"

// A finger's last few moves along a strip, from which a fling takes its speed.
class RecentMoves {
 public:
  // Moves that together took this long or longer fling nothing.
  explicit RecentMoves(float timeLimit) : timeLimit_(timeLimit) {}

  void restart();  // the next move is timed from now

  // x is the way along the strip since the last move, y how far off it the finger is. A mouse reports many times a
  // frame, too close together to be timed, so the moves of one frame count as one.
  void add(engine::Vec2 step);
  engine::Vec2 velocity() const;

 private:
  struct Move {
    engine::Vec2 step;
    float seconds;
    long frame;
  };

  std::deque<Move> moves_;
  std::int64_t lastMilliseconds_ = 0;
  float timeLimit_;
};

// A sideways run of a strip that goes on by itself.
class Glide {
 public:
  static constexpr float kFlingReach = 0.7f;  // how far a fling carries, in seconds at its first speed
  static float durationOfFling(engine::Vec2 velocity);

  void start(float distance, float seconds, bool eased = true);
  void fling(engine::Vec2 velocity) { start(kFlingReach * velocity.x, durationOfFling(velocity)); }
  void stop() { running_ = false; }
  bool isRunning() const { return running_; }

  // The way to go in this frame. The glide stops when its time is up or it has slowed to under a unit a frame.
  float advance(float seconds);

 private:
  float distance_ = 0;
  float duration_ = 0;
  float moved_ = 0;
  float elapsed_ = 0;
  bool eased_ = true;
  bool running_ = false;
};
