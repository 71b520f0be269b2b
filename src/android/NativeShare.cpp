/*
 * Passes share requests to Java and brings the outcome back to whoever asked. `share` stores the
 * callback and makes the call; later `onResult` hops to the main thread and hands the callback
 * over to CallbackDelayed. There is one slot, `pending`, for all shares, so a result goes to the
 * latest callback, whichever share it came from.
 */
#include "android/NativeShare.h"

#include <utility>

#include "android/JavaBridge.h"
#include "core/views/CallbackDelayed.h"
#include "engine/system/MainThread.h"

namespace {

NativeShare::Callback pending;  // belongs to the main thread

void onResult(JNIEnv* env, jobject, jstring string, jboolean done) {
  // The text is copied at once, since the `jstring` is valid only during this native call. An
  // empty destination is ignored and leaves the callback waiting.
  const std::string destination = engine::jni::toText(env, string);
  if (destination.empty()) return;
  engine::mainThread::run([destination, done] {
    // The exchange empties the slot as it takes the callback, so a second result for the same
    // share finds nothing to call.
    if (pending) CallbackDelayed::create()->Start(std::exchange(pending, nullptr), destination, done);
  });
}

JavaBridge bridge({
    .classPath = "com/morvantic/nativeshare/NativeShare",
    .methods = {{"ShareMessage", "(Ljava/lang/String;Ljava/lang/String;)Z"},
                {"ShareTextMessage", "(Ljava/lang/String;Ljava/lang/String;)Z"},
                {"ShareImage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"},
                {"ShareEmail", "(Ljava/lang/String;Ljava/lang/String;)Z"}},
    .callbacks = {{"OnNativeShareCallback", "(Ljava/lang/String;Z)V", onResult}},
});

bool share(const char* method, JavaBridge::Arguments arguments, NativeShare::Callback callback) {
  // Stored before the Java call, so that the callback is in place however soon the result comes.
  pending = std::move(callback);
  return bridge.call<bool>(method, arguments);
}

}  // namespace

bool NativeShare::Init() { return bridge.bind(); }

bool NativeShare::ShareMessage(const std::string& message, const std::string& link, Callback callback) {
  return share("ShareMessage", {message, link}, std::move(callback));
}

bool NativeShare::ShareTextMessage(const std::string& message, const std::string& link, Callback callback) {
  return share("ShareTextMessage", {message, link}, std::move(callback));
}

bool NativeShare::ShareImage(const std::string& message, const std::string& link, const std::string& imagePath,
                             Callback callback) {
  return share("ShareImage", {message, link, imagePath}, std::move(callback));
}

// Goes round `share`, so a callback still waiting for an earlier share is kept.
bool NativeShare::ShareEmail(const std::string& subject, const std::string& body) {
  return bridge.call<bool>("ShareEmail", {subject, body});
}
