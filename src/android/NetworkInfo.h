#pragma once

#include <string>

class NetworkInfoEventListener;

// How the device is connected, as the Java side sees it. Without a binding it counts as offline.
class NetworkInfo {
 public:
  enum ConnectionTypes { kNoConnection = 0, kWifi = 1, kMobile = 2 };

  static bool Init();

  static std::string GetConnectionTypeString();  // "unknown" in place of an empty answer
  static ConnectionTypes GetConnectionType();
  static bool IsConnected();
  static std::string GetCarrierName();

  // A listener is not owned, and hears each change once, on the main thread.
  static void AddNetworkInfoEventListener(NetworkInfoEventListener* listener);
  static void RemoveNetworkInfoEventListener(NetworkInfoEventListener* listener);
};

class NetworkInfoEventListener {
 public:
  virtual void OnConnectivityChanged(NetworkInfo::ConnectionTypes type) = 0;

 protected:
  ~NetworkInfoEventListener() = default;
};
