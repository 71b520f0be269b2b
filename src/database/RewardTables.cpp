/*
 * Serves two reward tables of the same layout, one for daily rewards and one for daily puzzle
 * rewards. The helpers build each statement from a table name, and the public methods pick the
 * table. A reward is inserted with Completed at 0, read into the caller's vector, and marked by
 * setting Completed to 1.
 */
#include "database/LocalDBHelper.h"

using namespace database;

namespace {

const std::string kDailyRewards = "DailyBenefitsData";
const std::string kPuzzleRewards = "DailyPuzzleBenefitsData";

// The condition becomes part of the SQL text, so its question marks must match the values in
// number and order.
Statement selectRewards(const std::string& table, const std::string& condition, std::vector<Value> values) {
  return {"SELECT Id, Type, Quantity FROM " + table + " WHERE " + condition, std::move(values)};
}

// The reader keeps a reference to the vector, which must outlive it, and appends without clearing.
RowReader appendTo(std::vector<_DailyRewards>& rewards) {
  return [&](Row& row) {
    _DailyRewards& reward = rewards.emplace_back();
    row.into(reward.id, reward.type, reward.quantity);
  };
}

Statement markGranted(const std::string& table, int rewardId) {
  return {"UPDATE " + table + " SET Completed = 1 WHERE Id = ?", {rewardId}};
}

// The reward's own id and completed flag are ignored.
Statement insertReward(const std::string& table, const _DailyRewards& reward) {
  return {"INSERT INTO " + table + " (Type, Quantity, Day, Month, Year, Completed) VALUES (?, ?, ?, ?, ?, 0)",
          {reward.type, reward.quantity, reward.day, reward.month, reward.year}};
}

}  // namespace

bool LocalDBHelper::GetGrantRewards(int rewardId, std::vector<_DailyRewards>& rewards) {
  return read(selectRewards(kDailyRewards, "Id = ? AND Completed = 0", {rewardId}), appendTo(rewards)).foundRow();
}

bool LocalDBHelper::SetGrantedReward(int rewardId) { return UpdateDBData({markGranted(kDailyRewards, rewardId)}); }

bool LocalDBHelper::InsertInstallReward(const _DailyRewards& reward) {
  return UpdateDBData({insertReward(kDailyRewards, reward)});
}

// Unlike GetGrantRewards, this also finds a reward that is already marked completed.
bool LocalDBHelper::GetAvailableDailyPuzzleRewards(int rewardId, std::vector<_DailyRewards>& rewards) {
  return read(selectRewards(kPuzzleRewards, "Id = ?", {rewardId}), appendTo(rewards)).foundRow();
}

// Finds the rewards of that date that are still waiting, with Completed at 0.
bool LocalDBHelper::GetGrantedDailyPuzzleRewards(int day, int month, int year, std::vector<_DailyRewards>& rewards) {
  const Statement query =
      selectRewards(kPuzzleRewards, "Day = ? AND Month = ? AND Year = ? AND Completed = 0", {day, month, year});
  return read(query, appendTo(rewards)).foundRow();
}

bool LocalDBHelper::SetGrantedDailyPuzzleReward(int rewardId) {
  return UpdateDBData({markGranted(kPuzzleRewards, rewardId)});
}

bool LocalDBHelper::InsertInstallDailyPuzzleReward(const _DailyRewards& reward) {
  return UpdateDBData({insertReward(kPuzzleRewards, reward)});
}
