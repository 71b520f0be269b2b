#pragma once

#include <functional>

#include "core/services/IRequestCallBack.h"

// A receiver of replies that can carry the player's saved state.
class PlayerStateReceiver : public IRequestCallBack {
 public:
  // Copies the balances, preferences, progress and, `withQuests`, the quests of the reply into the database as one
  // action, after `before`: a restore is stored whole or not at all. A block that is absent or unusable changes
  // nothing. Whoever holds a block in memory reads it from the file once the action has ended, so that after a failure,
  // which the player is told, memory holds what the file does.
  static bool Restore(
      BaseNetworkOp* operation, bool withQuests, const std::function<bool()>& before = [] { return true; });

 protected:
  ~PlayerStateReceiver() = default;
};
