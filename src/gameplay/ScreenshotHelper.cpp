/*
 * Captures the screen to a PNG and keeps its path only when the save succeeded.
 */
#include "gameplay/ScreenshotHelper.h"

#include "engine/graphics/Capture.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"

using namespace engine;

std::string ScreenshotHelper::claimFileName() {
  constexpr int kNames = 100;
  for (int number = 0; number < kNames; ++number) {
    const std::string path = files::writableFolder() + format("GameGrid%d.png", number);
    // An existing file is deleted to free its name, so GameGrid0.png is normally replaced and
    // GameGrid1.png is reached only when that deletion fails.
    if (!files::exists(path) || files::remove(path)) return path;
  }
  return {};
}

bool ScreenshotHelper::takeScreenshot() {
  const std::string path = claimFileName();
  if (path.empty()) return false;
  afterScreenShotCaptured(captureScreen().savePng(path), path);
  return true;
}

bool ScreenshotHelper::getScreenshotFullFileName(std::string& path) const {
  if (!strFileName.empty()) path = strFileName;
  return !strFileName.empty();
}
