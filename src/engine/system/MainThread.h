#pragma once

#include <functional>

// One thread runs the game. These are the only engine calls, besides the log, that another thread may make.
namespace engine::mainThread {

bool isCurrent();

// Queues `work` for the start of the next frame.
void post(std::function<void()> work);

// Does `work` at once on the main thread, and posts it from any other.
void run(std::function<void()> work);

// For the frame loop: makes the caller the main thread; does the work that was posted.
void adopt();
void runPosted();

}  // namespace engine::mainThread
