#pragma once

#include "android/NetworkInfo.h"
#include "core/services/Singleton.h"

// Knows whether the device is online, and fires EventInternetAvailable on every report of a connection.
class NetworkManager final : Singleton<NetworkManager>, public NetworkInfoEventListener {
 public:
  static NetworkManager* getInstance() { return instance(); }

  // The state at the start counts as the first report.
  void Initialize();

  bool GetNetworkAvailable() const { return bNetworkAvailable; }

  void OnConnectivityChanged(NetworkInfo::ConnectionTypes type) override;

 private:
  friend Singleton;
  NetworkManager() = default;

  bool bNetworkAvailable = true;
};
