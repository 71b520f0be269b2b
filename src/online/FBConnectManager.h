#pragma once

#include "core/services/Singleton.h"

// Counts launches down to the invitation to connect a social network: the first when the stored count runs out, the
// next two launches later, and from then on every third launch.
class FBConnectManager : Singleton<FBConnectManager> {
 public:
  static FBConnectManager* getInstance() { return instance(); }

  void Initialize();  // counts one launch
  void ProcessFBConnectData(int stage, int launchesLeft);

 private:
  friend Singleton;
  FBConnectManager() = default;
};
