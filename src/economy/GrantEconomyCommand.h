#pragma once

#include "core/services/ProcessingManager.h"
#include "database/Enums.h"

// A reward in the command queue: credits the amount and tells the player.
class GrantEconomyCommand : public IBaseCommand {
 public:
  GrantEconomyCommand(_enumEconomyType kind, int amount) : nKind(kind), nAmount(amount) {}

  // False, and nothing shown, for an amount of 0, a kind that is never granted or a failed write.
  bool Execute() override;

 private:
  _enumEconomyType nKind;
  int nAmount;
};
