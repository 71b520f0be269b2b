#include "engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Events.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/MainThread.h"

namespace engine::app {
namespace {

using Seconds = std::chrono::duration<double>;

// After a stall, animations go on from where they were and don't leap to their end.
constexpr Seconds kLongestFrame{0.1};
constexpr Seconds kIdleInterval{0.05};

Application* running = nullptr;
Seconds frameInterval{1.0 / 60};
bool animating = true;
bool inBackground = false;
std::atomic<bool> quitting = false;

Seconds now() { return std::chrono::steady_clock::now().time_since_epoch(); }

void runFrame(Seconds sinceLast) {
  stage::advance(static_cast<float>(std::min(sinceLast, kLongestFrame).count()));
  window::drawFrameIfChanged();
}

}  // namespace

bool launch(Application& application) {
  mainThread::adopt();
  running = &application;
  window::setAttributes(application.contextAttributes());
  return application.onLaunch();
}

void runLoop() {
  Seconds lastStart = now();
  Seconds due = lastStart;
  for (dispatchEvents(); !quitting; dispatchEvents()) {
    const Seconds start = now();
    // Other threads are still heard while the animation is stopped: one of them may be what starts it again.
    animating ? runFrame(start - lastStart) : mainThread::runPosted();
    lastStart = start;
    due = std::max(due + (animating ? frameInterval : kIdleInterval), now());
    std::this_thread::sleep_for(due - now());
  }
}

void enterBackground() {
  if (std::exchange(inBackground, true)) return;
  input::cancelAllTouches();
  if (running) running->onBackground();
}

void enterForeground() {
  if (std::exchange(inBackground, false) && running) running->onForeground();
}

void setFrameInterval(double seconds) { frameInterval = Seconds(seconds); }

void stopAnimation() { animating = false; }
void startAnimation() { animating = true; }
bool isAnimating() { return animating; }

void quit() { quitting = true; }
bool hasQuit() { return quitting; }

}  // namespace engine::app
