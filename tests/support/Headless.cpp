/*
 * Points SDL at drivers that need no devices and opens the engine's window on them.
 */
#include "support/Headless.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/app/Window.h"
#include "engine/system/Files.h"
#include "engine/system/MainThread.h"
#include "support/Folders.h"

namespace support {

void runHeadless() {
  // SDL reads these variables when it starts its drivers, so they are set before the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  engine::files::setAssetFolder(buildFolder() + "assets");
}

void openHeadlessWindow(engine::Size pixels) {
  runHeadless();
  engine::mainThread::adopt();
  engine::window::setPreferredSize(pixels);
  if (!engine::window::open("test")) throw std::runtime_error(engine::window::lastError());
}

}  // namespace support
