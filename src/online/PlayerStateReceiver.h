#pragma once

#include "core/services/IRequestCallBack.h"

// A receiver of replies that can carry the player's saved state. Each operation copies one block of the reply into the
// database and tells whoever holds it in memory; a block that is absent or unusable changes nothing.
class PlayerStateReceiver : public IRequestCallBack {
 public:
  static void PopulateIAPDetails(BaseNetworkOp* operation);
  static void PopulatePrefDetails(BaseNetworkOp* operation);
  static void PopulateLevelDetails(BaseNetworkOp* operation);
  static void PopulateQuestDetails(BaseNetworkOp* operation);

 protected:
  ~PlayerStateReceiver() = default;
};
