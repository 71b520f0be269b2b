#pragma once

#include <string>

#include "engine/Geometry.h"

// The one window and its OpenGL ES context.
namespace engine::window {

struct Attributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 0;
  int stencilBits = 0;
  int samples = 0;
};

// Both are for the time before the window is opened. With no size asked for it is 9:16 and fits the display. With
// `fitDisplay`, a size that is larger than the display is made to fit it in the same way, keeping its shape.
void setAttributes(const Attributes& attributes);
void setPreferredSize(Size pixels, bool fitDisplay = false);

// Sets the screen's frame size. When it fails, lastError says why in one line.
bool open(const std::string& title);
bool isOpen();
std::string lastError();
std::string fittedSize();  // in one line, how open changed the size asked for; empty when it did not

// On a dense display the window system counts in points that are larger than the frame's pixels.
Vec2 toPixel(Vec2 point);

// Draws the scene and shows it. Returns when the frame is finished.
void drawFrame();

// The same, unless the window already shows just that: a screen at rest costs next to nothing. Answers whether it drew.
bool drawFrameIfChanged();

// For when the window system may have lost what was shown.
void forgetFrame();

}  // namespace engine::window
