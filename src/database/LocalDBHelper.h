#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Singleton.h"
#include "database/Connection.h"
#include "database/Records.h"

// Owns the player's database file and its one connection, and runs every statement of the game. Only LocalDBManager
// calls it, and that header says what each table operation does. They are defined in one file per family of tables.
class LocalDBHelper : Singleton<LocalDBHelper> {
 public:
  static LocalDBHelper* getInstance() { return instance(); }

  // What SQLite keeps beside a database file, named after it.
  static constexpr std::array kSideFiles{"-wal", "-shm", "-journal"};

  const std::string& GetLocalWDBPath();
  bool IsLocalDBPresent();
  // Copies the packaged file, which appears under its name only when it is whole.
  bool CreateLocalDB();
  bool DeleteLocalDB();
  // Opens the file on first use. It never creates one: an empty file would count as present for ever.
  bool GetDBConnection(database::Connection*& connection);
  void CloseDBConnection();

  bool GetDBVersionInfo(std::string& version, std::string& date);
  // There are no migrations. A version below -1 is reset to 0, and only then is the result true.
  bool RunDBUpgrade();
  bool PerformDBUpgrades(int /*version*/) { return false; }

  // One run: the statements in order, stored together or not at all. It is an action of its own, or a part of the
  // action under way, whose failure it then takes back whole.
  bool UpdateDBData(const std::vector<database::Statement>& statements);

  // The one door through which every write goes: UpdateDBData and RunAction both come in here, and so does every
  // action of LocalDBManager::storeTogether. Every write from BeginAction to its EndAction is one transaction. Actions
  // nest, and only the outermost one commits. EndAction commits when `keep` holds and nothing has failed since the
  // outermost BeginAction, and otherwise takes everything back; true when it was committed, or for an inner one, when
  // it still may be.
  //
  // What a failed action leaves on the disk: nothing of it, or, when the commit itself failed (at its sync, say), all
  // of it. SQLite may have written the whole commit to the log before it reported the failure, and the next
  // connection then reads it as stored. So a failed action closes the connection, the next statement opens the file
  // afresh, and whatever mirrors the file in memory reads the file again in its settler. Nothing is taken as stored
  // or as lost from the result alone.
  bool BeginAction();
  bool EndAction(bool keep);
  bool InAction() const { return actionDepth_ > 0; }
  // Both around `writes`, which keeps what it stored by giving true. A failure to store that ends the outermost
  // action is told to the player, unless that action was given `harmlessBecause`: then only the log says so, and why
  // losing it harms nothing. An action that `writes` itself gives up on is taken back without a word.
  bool RunAction(const std::function<bool()>& writes, const char* harmlessBecause = nullptr);
  // Hands `settle` whether the action under way was stored, once the outermost action has ended; outside an action at
  // once, as stored. Settlers run in the order they were given.
  void AfterAction(std::function<void(bool stored)> settle);
  // What tells the player that the game could not store what they did.
  void TellFailuresWith(std::function<void()> tell) { tell_ = std::move(tell); }
  // Whether the last outermost action failed because the file could not be written, rather than by its own choice.
  bool LastActionFailedToStore() const { return lastFailedToStore_; }

  // UnreadableFile.cpp
  // Why no start could use what stands where the file should be, in words, or empty when it can be used, cannot be
  // judged (a busy file, one that cannot be opened) or is not there. Something other than a file, an empty file, no
  // database under the pass phrase, one with a damaged first page or no tables, or one that fails SQLite's quick check
  // cannot be used. It is found by looking only: nothing there or beside it is written, created or deleted, not even by
  // opening. Once one is found, the file is not opened, copied over or deleted until it has been set aside.
  std::string WhyLocalDBUnusable();
  // Renames the file and its side files, beside them, to "CDB.db.unreadable-" and the local date and time, as in
  // "CDB.db.unreadable-2026-12-29-130512", and gives that path. Empty, with every file where it was, when they cannot
  // all be renamed.
  std::string SetAsideLocalDB();
  // Whether a file has been set aside since the player was last told so. A mark beside the kept files says it, for a
  // start that ends before the player could be told.
  bool IsSetAsideUntold();
  void SetAsideTold();

  // PlayerTables.cpp
  // False also for a file that cannot be read.
  bool AreFirstRowsMissing();
  // Inserts those of the three first rows that are missing, together. `guid` is used unless one of the others already
  // has one.
  bool InitializeLocalDB(const std::string& guid, _enumOSType osType, int day, int month, int year);
  bool GetDBUserInfo(std::string& guid, std::string& fbid, std::string& name, std::string& email, std::string& token,
                     _enumClientLoginType& loginType);
  bool SetLoginType(const std::string& guid, _enumClientLoginType loginType);
  bool SetUserFBID(const std::string& guid, const std::string& fbid);
  bool SetUserNameEmail(const std::string& guid, const std::string& name, const std::string& email);
  bool SetUserToken(const std::string& guid, const std::string& token);
  bool GetInstallDate(int& day, int& month, int& year);
  bool GetUserDetails(_UserDetails& details);
  bool SetUserCoins(const std::string& guid, int coins);
  bool SetUserHints(const std::string& guid, int hints);
  bool SetUserArrows(const std::string& guid, int arrows);
  bool SetUserBombs(const std::string& guid, int bombs);
  bool SetUserRockets(const std::string& guid, int rockets);
  bool SetUserWheels(const std::string& guid, int wheels);
  bool SetUserBookViews(const std::string& guid, int bookViews);
  bool SetUserPoints(const std::string& guid, int points);
  bool SetAdsEnabled(const std::string& guid, bool enabled);
  bool SetCurrentBadge(const std::string& guid, int badge);
  bool SetCurrentBadgeDays(const std::string& guid, int days);
  bool SetCurrentBadgeAndDays(const std::string& guid, int badge, int days);
  bool SetUserDetails(const std::string& guid, int hints, int arrows, int bombs, int rockets, int coins, int points,
                      int adsEnabled, int badge, int badgeDays);
  bool GetPrevDoubleRewards(bool& doubled);
  bool SetPrevDoubleRewards(bool doubled);
  bool GetAllBadgeData(std::vector<_BadgeData>& badges);
  bool GetBadgeData(int badgeId, _BadgeData& badge);
  bool SetBadgeData(int badgeId, int unlocked, int currentDays);
  bool GetUserPreference(bool& sound, bool& music, bool& notif, std::string& language);
  bool SetUserAllPreference(const std::string& guid, bool sound, bool music, bool notif, const std::string& language);
  bool SetUserSoundPreference(const std::string& guid, bool on);
  bool SetUserMusicPreference(const std::string& guid, bool on);
  bool SetUserNotifPreference(const std::string& guid, bool on);
  bool SetUserLangPreference(const std::string& guid, const std::string& language);

  // SettingsTables.cpp
  static std::string GetSettingsColumnName(int column);
  bool GetLastInviteAction(int& day);
  bool SetLastInviteAction(int day);
  bool GetSurfaceData(_enumSurfaceDialog dialog, int& subType, int& count);
  bool SetSurfaceData(_enumSurfaceDialog dialog, int subType, int count);
  bool GetSettingsState(std::string& value, int rowId, int column);
  bool SetSettingsState(const std::string& value, int rowId, int column);
  bool GetProperties(int rowId, int firstColumn, std::string& first, int secondColumn, std::string& second);
  bool SetProperties(int rowId, int firstColumn, const std::string& first, int secondColumn, const std::string& second);
  bool GetAllSettingsState(std::vector<std::string>& values, int rowId);
  bool SetAllSettingsState(const std::vector<std::string>& values, int rowId);

  // CatalogueTables.cpp
  bool GetLevelData(std::vector<_LevelData>& levels, bool daily);
  bool GetSublevelData(int levelId, std::vector<_SublevelData>& sublevels, bool daily);
  bool GetChildlevelData(int sublevelId, std::vector<_ChildlevelData>& pictures, bool daily);
  bool GetLevelIdAndName(int sublevelId, int& levelId, std::string& levelName, bool daily);
  bool GetChildLevelTransitionData(bool daily, int sublevelId, _ChildTransitionData& transition);
  bool GetGameSublevelBGImage(int sublevelId, std::string& image);
  bool GetSublevelFromChildlevel(int childlevelId, int& sublevelId);
  bool GetLevelFromSublevel(int sublevelId, int& levelId);
  bool GetSublevelsForLevel(int levelId, int& count);
  bool GetChildlevelsForSublevel(int sublevelId, int& count);
  bool GetRewardCoinsForSublevel(int sublevelId, int& coins);
  bool GetSublevelStartedStatus(int sublevelId, int& started);
  bool GetSublevelCompletedStatus(int sublevelId, int& completed);
  bool GetChildlevelStartedStatus(int childlevelId, int& started);
  bool GetChildlevelCompletedStatus(int childlevelId, int& completed);
  bool GetSublevelGameData(int childlevelId, int& sublevelId, int& hintsUsed, int& arrowsUsed, int& bombsUsed,
                           int& rocketsUsed, int& coinsUsed, int& pointsWon, int& starsWon);

  // ColorText.cpp; a colour is written as "10,20,30,". The first form skips empty fields and gives 0 for missing
  // ones; the second stops at an empty field and takes what is missing from yellow.
  static bool ParseColorFromString(const std::string& text, engine::Color& color);
  static engine::Color ParseColorFromString(const std::string& text);

  // ProgressTables.cpp
  bool SetSublevelStartedStatus(int sublevelId, int started);
  bool SetSublevelCompletedStatus(int sublevelId, int completed);
  bool SetChildlevelStartedStatus(int childlevelId, int started);
  bool SetChildlevelCompletedStatus(int childlevelId, int completed);
  bool SetChildlevelStarsWon(int childlevelId, int stars);
  bool SetDailyPuzzleStarsWon(int dayId, int stars);
  bool SetCollectionBought(int sublevelId);
  bool SetDailyPuzzleEnabledDates(int dayId, int monthId, int yearId);
  bool SetSubleveIconLocalPath(int levelId, bool daily);
  bool SetChildleveIconLocalPath(int sublevelId, bool daily);
  bool SetChildleveImageLocalPath(int childlevelId, const std::string& path, bool daily);
  bool GetCurrentLevelSublevel(int& levelId, int& sublevelId, int& childlevelId);
  bool SetCurrentLevelSublevel(int levelId, int sublevelId, int childlevelId);
  bool SetCurrentLevel(int levelId);
  bool SetCurrentSublevel(int sublevelId, int childlevelId);
  bool SetCurrentChildlevel(int childlevelId);
  bool SetLevelSublevelDetails(const std::vector<_SublevelDBData>& progress);
  bool SetChildlevelDetails() { return false; }
  bool IncrementSublevelHintUsed(int childlevelId);
  bool IncrementSublevelWheelUsed(int childlevelId);
  bool IncrementSublevelBookViewUsed(int childlevelId);
  bool IncrementSublevelArrowUsed(int childlevelId);
  bool IncrementSublevelBombUsed(int childlevelId);
  bool IncrementSublevelRocketUsed(int childlevelId);
  bool IncrementSublevelCoinsUsed(int childlevelId, int coins);
  bool IncrementDailyPuzzleHintUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleWheelUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleBookViewUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleArrowUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleBombUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleRocketUsed(const std::string& puzzleId);
  bool IncrementDailyPuzzleCoinUsed(const std::string& puzzleId, int coins);
  bool IncrementHintUsedInSublevel(int sublevelId);

  // GameTables.cpp
  bool IsExistingGamePresent(int childlevelId, _PuzzleGameState& state, bool daily);
  bool MarkPuzzleStarted(int childlevelId, _enumPuzzlePieceCount size, _enumPuzzlePlayMode mode, int shapeId,
                         int& puzzleId, bool daily);
  bool MarkPuzzleCompleted(int childlevelId, int puzzleId, _enumPuzzlePieceCount size, bool normal, bool rotation,
                           bool daily);
  bool GetCurrentPlayMode(_enumPuzzlePieceCount size, int childlevelId, int& rotateComplete, int& normalComplete,
                          int& playMode, bool daily);
  bool GetPendingGamesData(std::vector<_ChildlevelData>& pictures);

  // BoardCells.cpp; the names and queries are empty for a size that has no table.
  static std::string GetPuzzleTableName(_enumPuzzlePieceCount size);
  static std::string GetDPPuzzleTableName(_enumPuzzlePieceCount size);
  static std::string GetPuzzleColumnName(int column, int row);
  static std::string GetPuzzleQuery(_enumPuzzlePieceCount size);
  static std::string GetDPPuzzleQuery(_enumPuzzlePieceCount size);
  // Reads a loose piece's cell, "x,y,rotation,group,group x,group y,". A failure keeps the fields read before it.
  static bool ParseStringForData(const std::string& cell, _PieceData& piece);
  bool GetGameData(_GameData& game);
  bool UpdatePuzzlePiece(int puzzleId, _enumPuzzlePieceCount size, int percent, const _PuzzlePieceData* piece,
                         engine::Vec2 position, int groupId, engine::Vec2 groupPosition, bool daily);
  bool UpdatePuzzleGroup(int puzzleId, _enumPuzzlePieceCount size, int percent, const std::vector<_PieceData>& pieces,
                         int groupId, engine::Vec2 groupPosition, bool daily);
  bool UpdatePuzzleBatch(int puzzleId, _enumPuzzlePieceCount size, int percent, const std::vector<_PieceData>& pieces,
                         bool daily);

  // RewardTables.cpp
  bool GetGrantRewards(int rewardId, std::vector<_DailyRewards>& rewards);
  bool SetGrantedReward(int rewardId);
  bool InsertInstallReward(const _DailyRewards& reward);
  bool GetAvailableDailyPuzzleRewards(int rewardId, std::vector<_DailyRewards>& rewards);
  bool GetGrantedDailyPuzzleRewards(int day, int month, int year, std::vector<_DailyRewards>& rewards);
  bool SetGrantedDailyPuzzleReward(int rewardId);
  bool InsertInstallDailyPuzzleReward(const _DailyRewards& reward);

  // QuestTable.cpp
  bool AddInitQuests(const std::string& date);
  bool GetAllQuests(std::map<int, _QuestData>& quests);
  bool SaveAllQuests(const std::map<int, _QuestData>& quests);
  bool ResetDailyQuests(const std::string& questIds, const std::string& date);
  bool UpdateQuestProgess(const std::map<int, int>& progressById);
  bool CommitNewQuestIteration(const _QuestData& quest);
  bool UpdateQuestDataWithDate(const _QuestData& quest);

  // CommandTables.cpp
  bool GetUserCommandFromDB(std::map<int, _UserGlobalCommand>& commands);
  bool CheckUserCommandExist(int commandId);
  bool InsertUserCommand(const _UserGlobalCommand& command);
  bool SetUserCommandComplete(const _UserGlobalCommand& command);
  bool GetGlobalCommandFromDB(std::map<int, _UserGlobalCommand>& commands);
  bool CheckGlobalCommandExist(int commandId);
  bool InsertGlobalCommand(const _UserGlobalCommand& command);
  bool SetGlobalCommandComplete(const _UserGlobalCommand& command);
  bool ModifySublevelData(const _SublevelGameData& words);

 private:
  friend Singleton;
  LocalDBHelper() = default;

  bool write(std::string sql, std::vector<database::Value> values);
  // The writes of an operation that stores several things: like any run, all are stored or none.
  bool writeEach(const std::vector<database::Statement>& statements);

  // A query that fails is logged.
  database::ReadResult read(const database::Statement& query, const database::RowReader& readRow);
  // Every row overwrites the outputs, one for each column.
  template <class... Outputs>
  database::ReadResult readInto(const database::Statement& query, Outputs&... outputs) {
    return read(query, [&](database::Row& row) { row.into(outputs...); });
  }
  // Appends the pictures that `source` selects: a table with its condition.
  database::ReadResult readPictures(const database::Statement& source, std::vector<_ChildlevelData>& pictures);

  std::unique_ptr<database::Connection> connection_;
  bool unusable_ = false;        // see WhyLocalDBUnusable
  bool setAsideUntold_ = false;  // also when the mark could not be made
  std::string path_;
  int actionDepth_ = 0;
  bool actionFailed_ = false;
  bool storageFailed_ = false;  // since the outermost BeginAction
  bool lastFailedToStore_ = false;
  const char* harmlessBecause_ = nullptr;  // of the outermost action
  std::vector<std::function<void(bool)>> settlers_;
  std::function<void()> tell_;
};
