#pragma once

#include "core/services/Singleton.h"

// Decides when the player is asked to rate the game: once on every fifth day after the install, until they accept.
// It remembers in one settings cell, which holds "0" at first, "0,N," after a prompt on day N and "1" after acceptance.
// Anything else there, or a cell that can't be read, means no prompt.
class RatingManager : Singleton<RatingManager> {
 public:
  static RatingManager* GetInstance() { return instance(); }

  void Initialize();

  // False once the player has accepted: `IsRatingShow` need not be asked.
  bool IsRatingCheckRequired() const { return bCheckRequired; }
  bool IsRatingShow();
  bool IsRatingShowForDays(int days) const;

  // Losing this mark only asks once more, so its failure is logged and not told.
  void RatingShownForCurrentDays();
  // Whether the prompt stays due follows what the file then holds.
  void SetRatingDone();

 private:
  friend Singleton;
  RatingManager() = default;

  bool bShow = false;
  bool bCheckRequired = false;
};
