#pragma once

#include "core/services/ProcessingManager.h"
#include "database/Enums.h"

// A reward in the command queue: credits the amount and tells the player.
//
// The credit is stored together with the reward's serial, in a settings cell, so that the file itself says whether a
// reward has been credited. A reward that cannot be stored stays queued and is tried again at every drain of the
// queue, until it is credited; a try whose commit failed but reached the file counts as credited, once. The player is
// told at its first failure, and told of the credit when it comes. Later rewards wait behind a waiting one, so that
// serials are stored in order. The queue lives in memory: a reward still waiting when the game ends is lost.
class GrantEconomyCommand : public IBaseCommand {
 public:
  GrantEconomyCommand(_enumEconomyType kind, int amount) : nKind(kind), nAmount(amount) {}
  ~GrantEconomyCommand() override;

  // False, and nothing shown, for an amount of 0, a kind that is never granted, a sum that would overflow, or a
  // reward that is waiting.
  bool Execute() override;
  bool staysQueued() const override { return bWaiting; }

 private:
  bool isCredited() const;

  _enumEconomyType nKind;
  int nAmount;
  long long nSerial = 0;  // given at the first try
  int nTries = 0;
  bool bWaiting = false;
};
