#pragma once

#include <string>

#include "core/services/Singleton.h"

// Saves what is on the screen as "GameGrid<n>.png" in the writable folder, and remembers the last such file.
class ScreenshotHelper : Singleton<ScreenshotHelper> {
 public:
  static ScreenshotHelper* getInstance() { return instance(); }

  // The path of the first of a hundred names that is free or can be freed; empty when there is none.
  static std::string claimFileName();

  bool takeScreenshot();  // whether a capture was made, saved or not
  void afterScreenShotCaptured(bool success, const std::string& path) { strFileName = success ? path : ""; }
  bool getScreenshotFullFileName(std::string& path) const;

 private:
  friend Singleton;
  ScreenshotHelper() = default;

  std::string strFileName;
};
