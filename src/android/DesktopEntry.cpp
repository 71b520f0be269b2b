// Where the desktop host's launcher hands its main thread to the game.

#include <cstdio>

#include "core/GameApplication.h"
#include "engine/jni/Jni.h"
#include "engine/net/Http.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "online/ServerAddresses.h"

using namespace engine;

namespace {

// Returns why the game could not start, or an empty text when the player has left it.
std::string play() {
  GameApplication game;
  if (!app::launch(game)) return window::lastError();
  if (const std::string fitted = window::fittedSize(); !fitted.empty())
    std::fprintf(stderr, "tarnwhistle: %s\n", fitted.c_str());
  app::runLoop();
  return "";
}

}  // namespace

extern "C" JNIEXPORT jstring Java_com_morvantic_host_Launcher_runGame(JNIEnv* env, jclass, jstring assetFolder,
                                                                      jstring dataFolder, jstring contentUrl,
                                                                      jint width, jint height, jboolean offline) {
  files::setAssetFolder(jni::toText(env, assetFolder));
  files::setWritableFolder(jni::toText(env, dataFolder));
  openLog(files::writableFolder() + "game.log");
  ServerAddresses::pointAllAt(jni::toText(env, contentUrl));
  http::setOffline(offline);
  if (width > 0 && height > 0) window::setPreferredSize({static_cast<float>(width), static_cast<float>(height)}, true);
  return jni::toJava(env, play()).release();
}
