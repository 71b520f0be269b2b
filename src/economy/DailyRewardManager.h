#pragma once

#include <vector>

#include "core/services/Singleton.h"
#include "database/RewardRecords.h"

// Opens the daily reward popup for rewards that are due. It credits nothing: the popup does, once a box is opened.
class DailyRewardOffers {
 public:
  void ProcessDailyRewards(const std::vector<_DailyRewards>& rewards) const;
  void GrantDailyReward(const _DailyRewards& reward) const;
};

// A gift on each day after that of the install.
class DailyRewardManager : public DailyRewardOffers, Singleton<DailyRewardManager> {
 public:
  static DailyRewardManager* getInstance() { return instance(); }

  void Initialize() const;  // offers today's, unless it has been claimed

 private:
  friend Singleton;
  DailyRewardManager() = default;
};

// The same for the daily puzzles' own table of rewards. The game never starts it.
class DailyPuzzleRewardManager : public DailyRewardOffers, Singleton<DailyPuzzleRewardManager> {
 public:
  static DailyPuzzleRewardManager* getInstance() { return instance(); }

  void Initialize() const;                                                // reads today's and offers nothing
  bool GetDailyPuzzleRewards(std::vector<_DailyRewards>& rewards) const;  // tomorrow's

 private:
  friend Singleton;
  DailyPuzzleRewardManager() = default;
};
