/*
 * Reads and writes the Quest table, one row per quest. AddInitQuests inserts the seven starting
 * rows, GetAllQuests loads the table into a map keyed by Id, and the other methods write fields
 * back by Id. Those updates insert nothing, so a quest needs its row before they can change it.
 */
#include "database/LocalDBHelper.h"
#include "database/TextFields.h"

using namespace database;

namespace {

// The INSERT in seed and the SELECT in GetAllQuests share this order, so a change here must also
// reach the placeholders, the bound values and row.into.
const std::string kColumns = "Id, questtype, actiontype, target, progress, date, lastdate, iteration";

Statement seed(int id, _QuestData::Type type, _enumQuestActionType action, int target, const std::string& date = "",
               const std::string& lastDate = "") {
  return {"INSERT INTO Quest (" + kColumns + ") VALUES (?, ?, ?, ?, 0, ?, ?, 1)",
          {id, type, action, target, date, lastDate}};
}

}  // namespace

bool LocalDBHelper::AddInitQuests(const std::string& date) {
  return UpdateDBData({
      seed(1, _QuestData::kDaily, kQuestThreeStarPictures, 5, date),
      seed(2, _QuestData::kDaily, kQuestPuzzlesCompleted, 5, date),
      seed(3, _QuestData::kLongRunning, kQuestOneStarPictures, 30, date, date),
      seed(4, _QuestData::kLongRunning, kQuestTwoStarPictures, 20),
      seed(5, _QuestData::kLongRunning, kQuestThreeStarPictures, 10),
      seed(6, _QuestData::kLongRunning, kQuestPuzzlesCompleted, 10),
      seed(7, _QuestData::kLongRunning, kQuestDaysInARow, 3),
  });
}

bool LocalDBHelper::GetAllQuests(std::map<int, _QuestData>& quests) {
  const auto store = [&](Row& row) {
    _QuestData quest;
    row.into(quest.id, quest.questType, quest.actionType, quest.target, quest.progress, quest.date, quest.lastDate,
             quest.iteration);
    // An entry with the same id is replaced, while other entries already in the map stay.
    quests[quest.id] = quest;
  };
  return read({"SELECT " + kColumns + " FROM Quest ORDER BY Id"}, store).completedQuery();
}

bool LocalDBHelper::SaveAllQuests(const std::map<int, _QuestData>& quests) {
  std::vector<Statement> run;
  // The row is chosen by quest.id, not by the map key.
  for (const auto& [key, quest] : quests) {
    run.push_back(
        {"UPDATE Quest SET questtype = ?, actiontype = ?, target = ?, progress = ?, date = ?, lastdate = ?, "
         "iteration = ? WHERE Id = ?",
         {quest.questType, quest.actionType, quest.target, quest.progress, quest.date, quest.lastDate, quest.iteration,
          quest.id}});
  }
  return UpdateDBData(run);
}

bool LocalDBHelper::ResetDailyQuests(const std::string& questIds, const std::string& date) {
  // commaFields drops whatever follows the last comma, so "3,5" needs the added one to yield both
  // 3 and 5.
  const std::string ids = questIds + ",";
  std::vector<Value> values{date};
  for (const std::string_view id : commaFields(ids)) {
    if (!id.empty()) values.emplace_back(leadingInteger(id));
  }
  // The date is the first value and is no id, hence one placeholder fewer than there are values.
  return write("UPDATE Quest SET progress = 0, date = ? WHERE Id IN (" + placeholders(values.size() - 1) + ")", values);
}

bool LocalDBHelper::UpdateQuestProgess(const std::map<int, int>& progressById) {
  std::vector<Statement> run;
  for (const auto& [id, progress] : progressById)
    run.push_back({"UPDATE Quest SET progress = ? WHERE Id = ?", {progress, id}});
  // An empty map gives false without touching the database.
  return !run.empty() && UpdateDBData(run);
}

bool LocalDBHelper::CommitNewQuestIteration(const _QuestData& quest) {
  // quest.date goes into both date columns; quest.lastDate and quest.progress are not used.
  return write("UPDATE Quest SET progress = 0, target = ?, iteration = ?, date = ?, lastdate = ? WHERE Id = ?",
               {quest.target, quest.iteration, quest.date, quest.date, quest.id});
}

bool LocalDBHelper::UpdateQuestDataWithDate(const _QuestData& quest) {
  return write("UPDATE Quest SET progress = ?, date = ?, lastdate = ? WHERE Id = ?",
               {quest.progress, quest.date, quest.lastDate, quest.id});
}
