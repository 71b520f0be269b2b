#pragma once

#include <string>
#include <utility>
#include <vector>

#include "database/Enums.h"

struct _DailyRewards {
  enum Type : int { kHints = 1, kCoins = 2 };

  int type = 0;
  int id = 0;  // the number of the day it is for
  int quantity = 0;
  int day = 0;  // reads leave this field and the following ones as they are here
  int month = 0;
  int year = 0;
  bool completed = false;

  bool operator==(const _DailyRewards&) const = default;
};

struct _QuestReward {
  _enumEconomyType kind = kEconomyHints;
  int amount = 0;

  bool operator==(const _QuestReward&) const = default;
};

// One quest. `day`, `month`, `year`, `changed`, `name` and `rewards` belong to the quest rules and are not stored.
struct _QuestData {
  enum Type : int { kDaily = 1, kLongRunning = 2 };

  int id = 0;
  int target = 0;
  int progress = 0;
  int iteration = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  bool changed = false;
  int questType = 0;
  int actionType = 0;    // an _enumQuestActionType
  std::string date;      // when the current period began, as in "1-3-2024"
  std::string lastDate;  // the last day that a days-in-a-row quest counted
  std::string name;
  std::vector<_QuestReward> rewards;

  // Clears everything but the name.
  void Reset() { *this = {.name = std::move(name)}; }

  bool operator==(const _QuestData&) const = default;
};
