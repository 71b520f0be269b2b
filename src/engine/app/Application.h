#pragma once

#include "engine/app/Window.h"

namespace engine {

// What the engine tells the game about the life of the app.
class Application {
 public:
  virtual ~Application() = default;

  virtual window::Attributes contextAttributes() const { return {}; }
  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

namespace app {

// Makes the caller the main thread and launches the application, which must outlive the run.
bool launch(Application& application);

// Feeds the window's events to the game and draws frames until it ends. A test steps the stage instead.
void runLoop();

// What the loop does when the window is minimised or restored. Going to the background cancels all touches.
void enterBackground();
void enterForeground();

void setFrameInterval(double seconds);

// While the animation is stopped, no frame is advanced or drawn.
void stopAnimation();
void startAnimation();
bool isAnimating();

// Ends the loop after the current frame.
void quit();
bool hasQuit();

}  // namespace app
}  // namespace engine
