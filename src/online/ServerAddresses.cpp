/*
 * Holds the one set of addresses that requests start from: the build settings at first, then
 * whatever set() or pointAllAt() last put there.
 */
#include "online/ServerAddresses.h"

#include "BuildSettings.h"

namespace {

ServerAddresses inUse{settings::kServerBaseUrl, settings::kContentMirrorA, settings::kContentMirrorB};

}  // namespace

const ServerAddresses& ServerAddresses::current() { return inUse; }

void ServerAddresses::set(ServerAddresses addresses) { inUse = std::move(addresses); }

void ServerAddresses::pointAllAt(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  set({url + "/", url, url});
}
