/*
 * Checks that the network manager's state follows the connection reported by a simulated Java
 * side, and that EventInternetAvailable goes out for connections and not for losses.
 */
#include "online/NetworkManager.h"

#include <gtest/gtest.h>

#include "core/events/Events.h"
#include "engine/system/MainThread.h"
#include "support/Heard.h"
#include "support/Jvm.h"

namespace {

TEST(NetworkWatcher, AConnectionAtTheStartIsAnnouncedOnce) {
  const support::Jvm jvm;
  // The listener has to exist before Initialize, or the announcement made there would be missed.
  support::Heard<EventInternetAvailable> announcements;
  NetworkManager::getInstance()->Initialize();

  EXPECT_TRUE(NetworkManager::getInstance()->GetNetworkAvailable());
  EXPECT_EQ(announcements.size(), 1);
}

TEST(NetworkWatcher, FollowsEveryReportAndAnnouncesEachConnection) {
  support::Jvm jvm({.offline = true});
  support::Heard<EventInternetAvailable> announcements;
  NetworkManager* network = NetworkManager::getInstance();
  network->Initialize();
  EXPECT_FALSE(network->GetNetworkAvailable());

  // The second mobile report leaves the state as it is, yet it is announced again.
  const std::pair<const char*, bool> reports[] = {{"mobile", true}, {"mobile", true}, {"none", false}, {"wifi", true}};
  for (const auto& [type, online] : reports) {
    jvm.setConnectionType(type);
    // Runs what the report posted to the main thread, before the state is read.
    engine::mainThread::runPosted();
    EXPECT_EQ(network->GetNetworkAvailable(), online) << type;
    EXPECT_EQ(announcements.size(), online ? 1 : 0) << type;
    announcements.clear();
  }
}

}  // namespace
