#pragma once

#include <string>

// Facts about the device, and the splash screen. The first call binds the Java class; a failure is not retried.
class General {
 public:
  static bool Init();  // binds anew each time

  static std::string GetUUID();
  static std::string GetOSVersion();
  static bool IsDeviceTablet();
  static void HideSplashScreen();

  // Android asks for no tracking permission.
  static void RequestAdAccess() {}
  static bool IsATTCheckEnabled() { return false; }

 private:
  static void initOnce();

  static inline bool bInit = false;
};
