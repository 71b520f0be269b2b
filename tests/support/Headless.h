#pragma once

#include "engine/Geometry.h"

namespace support {

// Makes this process do without a display and a sound card, whatever its environment says, and find the built assets.
void runHeadless();

// Does that, makes the caller the main thread and opens the window. Throws when there is no software OpenGL.
void openHeadlessWindow(engine::Size pixels = {640, 1136});

}  // namespace support
