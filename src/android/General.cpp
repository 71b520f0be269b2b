/*
 * Reaches one Java object through a file-local bridge, and calls it by method name. Every query
 * runs `initOnce` first, so whichever comes first pays for the binding. At launch that is
 * `GetOSVersion`, and `HideSplashScreen` then finds the bridge already tried.
 */
#include "android/General.h"

#include "android/JavaBridge.h"
#include "engine/system/Log.h"

namespace {

JavaBridge bridge({
    .classPath = "com/morvantic/General/General",
    .methods = {{"GetUUID", "()Ljava/lang/String;"},
                {"GetOSVersion", "()Ljava/lang/String;"},
                {"IsDeviceTablet", "()Z"},
                {"RemoveSplashScreen", "()V"}},
});

constexpr char kLogTag[] = "Tarnwhistle-android";

void logValidity(const char* subject, bool valid) {
  engine::log("%s: TabletTest: %s is %s, calling IsDevice tablet method", kLogTag, subject,
              valid ? "valid" : "not valid");
}

}  // namespace

bool General::Init() {
  bInit = true;
  return bridge.bind();
}

void General::initOnce() {
  if (!bInit) Init();
}

std::string General::GetUUID() {
  initOnce();
  return bridge.call<std::string>("GetUUID");
}

std::string General::GetOSVersion() {
  initOnce();
  return bridge.call<std::string>("GetOSVersion");
}

// The two checks only write to the log. With no environment or object the call still goes ahead,
// answers false, and the last line reads "do not have".
bool General::IsDeviceTablet() {
  initOnce();
  logValidity("env", engine::jni::environment() != nullptr);
  logValidity("g_Obj", bridge.isBound());
  const bool tablet = bridge.call<bool>("IsDeviceTablet");
  engine::log("%s: TabletTest: In IsDeviceTablet method, We %s a tablet device", kLogTag,
              tablet ? "have" : "do not have");
  return tablet;
}

void General::HideSplashScreen() {
  initOnce();
  bridge.call("RemoveSplashScreen");
}
