// What LocalDBManager forwards for saved games, rewards, quests and commands.

#include "database/LocalDBHelper.h"
#include "database/LocalDBManager.h"

// True says only that the query went through, not that a game was found. Pass a freshly
// constructed state and look at its puzzleType afterwards: 0 means that the picture has no game in
// progress, 6 that a 6x6 one is open.
bool LocalDBManager::isExistingGamePresent(int childlevelId, _PuzzleGameState& state, bool daily) {
  return statements().IsExistingGamePresent(childlevelId, state, daily);
}
// Use puzzleId only after true. On false it may be kNoPuzzleId or still hold what the caller put
// there, depending on how far the start got.
bool LocalDBManager::markPuzzleStarted(int childlevelId, _enumPuzzlePieceCount size, _enumPuzzlePlayMode mode,
                                       int shapeId, int& puzzleId, bool daily) {
  return statements().MarkPuzzleStarted(childlevelId, size, mode, shapeId, puzzleId, daily);
}
// The size and the daily flag must be those with which the game was started, because together they
// choose the table from which the board is deleted.
bool LocalDBManager::markPuzzleCompleted(int childlevelId, int puzzleId, _enumPuzzlePieceCount size, bool normal,
                                         bool rotation, bool daily) {
  return statements().MarkPuzzleCompleted(childlevelId, puzzleId, size, normal, rotation, daily);
}
// The two completion outputs are both plain ints and come rotation first, whereas
// markPuzzleCompleted takes normal first. Swapping them compiles without complaint.
bool LocalDBManager::getCurrentPlayMode(_enumPuzzlePieceCount size, int childlevelId, int& rotateComplete,
                                        int& normalComplete, int& playMode, bool daily) {
  return statements().GetCurrentPlayMode(size, childlevelId, rotateComplete, normalComplete, playMode, daily);
}
// In the pictures that this adds, pointsWon carries the percentage of the open game, not points.
bool LocalDBManager::getPendingGamesData(std::vector<_ChildlevelData>& pictures) {
  return statements().GetPendingGamesData(pictures);
}
bool LocalDBManager::getGameData(_GameData& game) { return statements().GetGameData(game); }
// A board is kept under its PuzzleId in a table chosen by size and daily flag, so all three must
// be those of the started game. The same holds for the group and batch calls below.
bool LocalDBManager::updatePuzzlePiece(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                       const _PuzzlePieceData* piece, engine::Vec2 position, int groupId,
                                       engine::Vec2 groupPosition, bool daily) {
  return statements().UpdatePuzzlePiece(puzzleId, size, percent, piece, position, groupId, groupPosition, daily);
}
bool LocalDBManager::updatePuzzleGroup(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                       const std::vector<_PieceData>& pieces, int groupId, engine::Vec2 groupPosition,
                                       bool daily) {
  return statements().UpdatePuzzleGroup(puzzleId, size, percent, pieces, groupId, groupPosition, daily);
}
bool LocalDBManager::updatePuzzleBatch(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                       const std::vector<_PieceData>& pieces, bool daily) {
  return statements().UpdatePuzzleBatch(puzzleId, size, percent, pieces, daily);
}

bool LocalDBManager::getGrantRewards(int rewardId, std::vector<_DailyRewards>& rewards) {
  return statements().GetGrantRewards(rewardId, rewards);
}
bool LocalDBManager::setGrantedReward(int rewardId) { return statements().SetGrantedReward(rewardId); }
bool LocalDBManager::insertInstallReward(const _DailyRewards& reward) {
  return statements().InsertInstallReward(reward);
}
bool LocalDBManager::getAvailableDailyPuzzleRewards(int rewardId, std::vector<_DailyRewards>& rewards) {
  return statements().GetAvailableDailyPuzzleRewards(rewardId, rewards);
}
// Looks rewards up by date, not by id as the call above does. Day, month and year are all ints, so
// a wrong order goes unnoticed by the compiler. The helper's method is spelt GetGranted, so a
// search for this exact name misses it.
bool LocalDBManager::getGrantDailyPuzzleRewards(int day, int month, int year, std::vector<_DailyRewards>& rewards) {
  return statements().GetGrantedDailyPuzzleRewards(day, month, year, rewards);
}
bool LocalDBManager::setGrantedDailyPuzzleReward(int rewardId) {
  return statements().SetGrantedDailyPuzzleReward(rewardId);
}
bool LocalDBManager::insertInstallDailyPuzzleReward(const _DailyRewards& reward) {
  return statements().InsertInstallDailyPuzzleReward(reward);
}

bool LocalDBManager::addInitQuests(const std::string& date) { return statements().AddInitQuests(date); }
bool LocalDBManager::getAllQuests(std::map<int, _QuestData>& quests) { return statements().GetAllQuests(quests); }
bool LocalDBManager::saveAllQuests(const std::map<int, _QuestData>& quests) {
  return statements().SaveAllQuests(quests);
}
// The quest ids travel as one string here, while updateQuestProgess takes a map with one entry per
// quest.
bool LocalDBManager::resetDailyQuests(const std::string& questIds, const std::string& date) {
  return statements().ResetDailyQuests(questIds, date);
}
bool LocalDBManager::updateQuestProgess(const std::map<int, int>& progressById) {
  return statements().UpdateQuestProgess(progressById);
}
bool LocalDBManager::commitNewQuestIteration(const _QuestData& quest) {
  return statements().CommitNewQuestIteration(quest);
}
bool LocalDBManager::updateQuestDataWithDate(const _QuestData& quest) {
  return statements().UpdateQuestDataWithDate(quest);
}

// Entries already in the map stay unless a pending command has the same id. False can simply mean
// that there is nothing to do.
bool LocalDBManager::getUserCommandFromDB(std::map<int, _UserGlobalCommand>& commands) {
  return statements().GetUserCommandFromDB(commands);
}
// Ask this before inserting: it also finds completed commands, so one that the server sends again
// is not taken for a new one.
bool LocalDBManager::checkUserCommandExist(int commandId) { return statements().CheckUserCommandExist(commandId); }
bool LocalDBManager::insertUserCommand(const _UserGlobalCommand& command) {
  return statements().InsertUserCommand(command);
}
// Only cmdId matters here. Until this succeeds, getUserCommandFromDB keeps handing the command
// out, also after a restart.
bool LocalDBManager::setUserCommandComplete(const _UserGlobalCommand& command) {
  return statements().SetUserCommandComplete(command);
}
// Give this a map of its own. Global and player commands come from separate tables, and in a
// shared map a global command with id 7 would replace the player's command 7.
bool LocalDBManager::getGlobalCommandFromDB(std::map<int, _UserGlobalCommand>& commands) {
  return statements().GetGlobalCommandFromDB(commands);
}
bool LocalDBManager::checkGlobalCommandExist(int commandId) { return statements().CheckGlobalCommandExist(commandId); }
bool LocalDBManager::insertGlobalCommand(const _UserGlobalCommand& command) {
  return statements().InsertGlobalCommand(command);
}
bool LocalDBManager::setGlobalCommandComplete(const _UserGlobalCommand& command) {
  return statements().SetGlobalCommandComplete(command);
}
bool LocalDBManager::modifySublevelData(const _SublevelGameData& words) {
  return statements().ModifySublevelData(words);
}
