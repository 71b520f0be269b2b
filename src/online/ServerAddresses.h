#pragma once

#include <string>

// Where the game's requests go: the build's settings, unless the host has named another server.
struct ServerAddresses {
  std::string baseUrl;  // ends with "/"
  std::string mirrorA;  // the mirrors do not
  std::string mirrorB;

  static const ServerAddresses& current();
  static void set(ServerAddresses addresses);

  // Makes one server the base and both mirrors. A closing "/" is optional.
  static void pointAllAt(std::string url);
};
