/*
 * Keeps the connection state and announces connections. Initialize reads the current state itself,
 * then registers for later changes.
 */
#include "online/NetworkManager.h"

#include "core/events/Events.h"

void NetworkManager::Initialize() {
  NetworkInfo::Init();
  OnConnectivityChanged(NetworkInfo::GetConnectionType());
  NetworkInfo::AddNetworkInfoEventListener(this);
}

void NetworkManager::OnConnectivityChanged(NetworkInfo::ConnectionTypes type) {
  bNetworkAvailable = type != NetworkInfo::kNoConnection;
  if (bNetworkAvailable) fireEvent(EventInternetAvailable());
}
