/*
 * Works out a quest's name, rewards and next target from its action, type and iteration, and reads
 * quest dates from text. Rewards and targets come from the same linear ramps, each read at a place
 * in its own cycle. The next target is computed from the iteration that is ending, but the rewards
 * from the one they belong to, so a renewal must raise the iteration between the two calls.
 */
#include "economy/QuestRules.h"

#include <algorithm>
#include <optional>

#include "database/TextFields.h"
#include "engine/system/Format.h"

namespace {

constexpr int kIterationsPerRewardCycle = 10;
constexpr int kIterationsPerTargetCycle = 6;

struct Ramp {
  int base = 0;
  int step = 0;

  // Only hints take a step count that grows without a cycle, a tenth of the iteration, and their
  // step of 1 keeps the sum within an int.
  int at(int steps) const { return base + step * steps; }
};

// Coins rise within a reward cycle, and hints from one cycle to the next.
struct Terms {
  Ramp target;
  Ramp coins;
  Ramp hints;
};

std::optional<Terms> termsOf(const _QuestData& quest) {
  const bool daily = quest.questType == _QuestData::kDaily;
  switch (quest.actionType) {
    case kQuestOneStarPictures:
      return Terms{.target = {10, 5}, .coins = {5, 5}};
    case kQuestTwoStarPictures:
      return Terms{.target = {10, 5}, .coins = {10, 5}};
    case kQuestThreeStarPictures:
      if (daily) return Terms{.target = {0, 10}, .coins = {15, 5}};
      return Terms{.target = {10, 10}, .coins = {50, 10}, .hints = {1, 1}};
    case kQuestPuzzlesCompleted:
      if (daily) return Terms{.target = {0, 10}, .coins = {20, 5}};
      return Terms{.target = {10, 5}, .coins = {50, 10}, .hints = {2, 1}};
    case kQuestDaysInARow:
      return Terms{.target = {1, 2}, .coins = {100, 10}, .hints = {3, 1}};
    default:
      return std::nullopt;
  }
}

// The limit keeps the calendar's arithmetic in range, whatever a server has sent.
bool readDatePart(std::string_view text, int& part) {
  constexpr std::int64_t kLargestPart = 99'999;
  if (text.empty()) return false;
  part = static_cast<int>(std::clamp<std::int64_t>(database::leadingInteger(text), 0, kLargestPart));
  return true;
}

}  // namespace

std::string GetQuestName(const _QuestData& quest) {
  switch (quest.actionType) {
    case kQuestOneStarPictures:
      return engine::format("Collect %d 1-Star in puzzles", quest.target);
    case kQuestTwoStarPictures:
      return engine::format("Collect %d 2-Star in puzzles", quest.target);
    case kQuestThreeStarPictures:
      return engine::format("Collect %d 3-Star in puzzles", quest.target);
    case kQuestPuzzlesCompleted:
      return engine::format("Complete %d puzzles", quest.target);
    case kQuestDaysInARow:
      return engine::format("Play Tarn Whistle %d days consecutively", quest.target);
    default:
      return "";
  }
}

std::vector<_QuestReward> GetQuestRewards(const _QuestData& quest) {
  const Terms terms = termsOf(quest).value_or(Terms{});
  // For a regular puzzle quest at iteration 12, coins are 50 + 10 * 2 = 70 and hints 2 + 1 * 1 =
  // 3.
  std::vector<_QuestReward> rewards{{kEconomyCoins, terms.coins.at(quest.iteration % kIterationsPerRewardCycle)},
                                    {kEconomyHints, terms.hints.at(quest.iteration / kIterationsPerRewardCycle)}};
  // Terms that leave out hints give 0 of them, and an unknown action gives 0 of both, hence an
  // empty list.
  std::erase_if(rewards, [](const _QuestReward& reward) { return reward.amount <= 0; });
  return rewards;
}

int GetNextQuestTarget(const _QuestData& quest) {
  const std::optional<Terms> terms = termsOf(quest);
  // Widened first, since adding 1 to the largest int would overflow.
  const int placeInCycle = static_cast<int>((std::int64_t{quest.iteration} + 1) % kIterationsPerTargetCycle);
  // At iteration 5 the place is 6 % 6 = 0, raised to 1, because a daily ramp with base 0 would
  // otherwise set a target of 0. An unknown action keeps its target.
  return terms ? terms->target.at(std::max(placeInCycle, 1)) : quest.target;
}

// Parts are written as they are read, so "5-3-" gives false with the day and month already set.
bool GetQuestDateFromText(const std::string& text, int& day, int& month, int& year) {
  std::string_view rest = text;
  for (int* part : {&day, &month}) {
    const std::size_t dash = rest.find('-');
    if (dash == rest.npos || !readDatePart(rest.substr(0, dash), *part)) return false;
    rest.remove_prefix(dash + 1);
  }
  return readDatePart(rest, year);
}
