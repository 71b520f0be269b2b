/*
 * Reads the connection from Java on demand and tells listeners when it changes. Nothing is cached:
 * a Java event carries no data, and merely makes `tellListeners` ask for the type anew on the main
 * thread.
 */
#include "android/NetworkInfo.h"

#include <unordered_set>

#include "android/JavaBridge.h"
#include "engine/system/MainThread.h"

namespace {

std::unordered_set<NetworkInfoEventListener*> listeners;

void tellListeners() {
  // Asked once per round, so that all listeners hear the same type.
  const auto type = NetworkInfo::GetConnectionType();
  // A copy, since a listener may add or remove listeners.
  for (NetworkInfoEventListener* listener : std::unordered_set(listeners)) {
    // A listener removed earlier in this round may already be destroyed, so the live set is
    // checked before the call. One added during the round is not in the copy and waits for the
    // next event.
    if (listeners.contains(listener)) listener->OnConnectivityChanged(type);
  }
}

void onConnectivityEvent(JNIEnv*, jobject) { engine::mainThread::run(tellListeners); }

JavaBridge bridge({
    .classPath = "com/morvantic/NetworkDetails/NetworkInfo",
    .methods = {{"NetworkInfo_ConnectionType", "()Ljava/lang/String;"},
                {"NetworkInfo_CarrierName", "()Ljava/lang/String;"}},
    .callbacks = {{"OnConnectivityEventJniCallback", "()V", onConnectivityEvent}},
    .constructorCallsBack = true,
});

}  // namespace

bool NetworkInfo::Init() { return bridge.bind(); }

std::string NetworkInfo::GetConnectionTypeString() {
  const auto type = bridge.call<std::string>("NetworkInfo_ConnectionType");
  return type.empty() ? "unknown" : type;
}

NetworkInfo::ConnectionTypes NetworkInfo::GetConnectionType() {
  const std::string type = GetConnectionTypeString();
  // The match is exact. Any text but "wifi" and "mobile", "unknown" included, counts as no
  // connection.
  if (type == "wifi") return kWifi;
  return type == "mobile" ? kMobile : kNoConnection;
}

bool NetworkInfo::IsConnected() { return GetConnectionType() != kNoConnection; }

std::string NetworkInfo::GetCarrierName() { return bridge.call<std::string>("NetworkInfo_CarrierName"); }

void NetworkInfo::AddNetworkInfoEventListener(NetworkInfoEventListener* listener) {
  // `tellListeners` calls through each pointer unchecked, so null must stay out. Adding a listener
  // twice still gives it one call, as this is a set.
  if (listener) listeners.insert(listener);
}

void NetworkInfo::RemoveNetworkInfoEventListener(NetworkInfoEventListener* listener) { listeners.erase(listener); }
