#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/services/Singleton.h"
#include "database/Records.h"

class LocalDBHelper;

// The game's only door to the player's database. It starts the file up, keeps the player's identity in memory and
// forwards everything else to the statements of LocalDBHelper.
//
// A write is on the disk when it reports true, and reports true also when no row matched. A read that finds no row
// leaves its outputs as they were and reports false, unless it is marked "may find nothing": that one reports false
// only when its query fails. Lists are appended to. `daily` selects the tables of the daily puzzles.
class LocalDBManager : Singleton<LocalDBManager> {
 public:
  static LocalDBManager* getInstance() { return instance(); }

  // Copies the packaged file on a first start, adds whichever of the player's first rows are missing, fills the cache.
  // Whatever stands in the file's place and cannot be used is renamed aside first, as it was, and the start is then a
  // first one. When it cannot be renamed, the start ends there.
  bool Initialize();
  bool InitializeLocalDB();
  // Starts over as a new player, keeping only the push token and the rating state. The new player's rows, those two
  // and `alsoStore` are one action; false when it was not stored, or the file could not be replaced. Never within an
  // action, since the file itself is replaced.
  bool ReInitialize(const std::function<bool()>& alsoStore = [] { return true; });
  // Refills the cache from the file.
  bool getDBData();
  bool IsFirstInstall() const { return bFirstInstall; }
  // Whether this start stored the player, and a save has been renamed aside, by it or by an earlier start, since the
  // player was last told. Told once the player has seen it.
  bool WasUnreadableFileReplaced() const { return bUnreadableFileReplaced; }
  void ReplacementTold();
  // False when the start could not store the player's rows, so that nothing the player does can be kept.
  bool IsPlayerStored() const { return bPlayerStored; }

  // Makes one player action of `writes`, which stores through this class's setters: every statement is stored, or
  // none is. True when `writes` gave true and all of it was committed. An action inside another becomes part of it.
  // Every setter below is such an action, alone or inside one. When the file could not be written, the player is
  // told, and what a failed action leaves on the disk is said in LocalDBHelper.h, at BeginAction.
  bool storeTogether(const std::function<bool()>& writes);
  // The same for writes whose loss harms nothing: a failure is only logged, with `whyHarmless`.
  bool storeHarmless(const char* whyHarmless, const std::function<bool()>& writes);
  // Hands `settle` whether the action under way was stored, once the outermost one has ended, however it began;
  // outside an action at once, as stored. Memory that mirrors the file changes here, so that it never shows what was
  // taken back, and after a failure it reads the file again.
  void afterAction(std::function<void(bool stored)> settle);
  // Whether the last action failed because the file could not be written, rather than by its own choice.
  bool lastActionFailedToStore() const;

  // The cache. Its setters refuse empty texts, and update it even when the write fails.
  std::string getUserGuid() const { return strUserGuid; }
  std::string getUserFBid() const { return strUserFBid; }
  std::string getUserToken() const { return strUserToken; }
  std::string getDBVersion() const { return strDBVersion; }
  std::string getDBDate() const { return strDBDate; }
  void getUserFBNameEmail(std::string& name, std::string& email) const;
  _enumClientLoginType getLoginType() const { return nLoginType; }
  bool setUserToken(const std::string& token);
  bool setUserFBID(const std::string& fbid);
  bool setUserNameEmail(const std::string& name, const std::string& email);
  bool setLoginType(_enumClientLoginType loginType);

  // Balances and badges. Every value is absolute.
  bool getInstallDate(int& day, int& month, int& year);
  bool getUserDetails(_UserDetails& details);
  bool setUserCoins(int coins);
  bool setUserHints(int hints);
  bool setUserArrows(int arrows);
  bool setUserBombs(int bombs);
  bool setUserRockets(int rockets);
  bool setUserWheels(int wheels);
  bool setUserBookViews(int bookViews);
  bool setUserPoints(int points);
  bool setAdsEnabled(bool enabled);
  bool setCurrentBadge(int badge);
  bool setCurrentBadgeDays(int days);
  bool setCurrentBadgeAndDays(int badge, int days);
  // Also marks every earlier badge as earned, and has the copies in memory reloaded.
  bool setUserDetails(int hints, int arrows, int bombs, int rockets, int coins, int points, int adsEnabled, int badge,
                      int badgeDays);
  bool getPrevDoubleRewards(bool& doubled);
  bool setPrevDoubleRewards(bool doubled);
  bool getAllBadgeData(std::vector<_BadgeData>& badges);
  bool getBadgeData(int badgeId, _BadgeData& badge);  // may find nothing
  bool setBadgeData(int badgeId, int unlocked, int currentDays);

  // Preferences and small counters.
  bool getUserPreference(bool& sound, bool& music, bool& notif, std::string& language);
  bool setUserAllPreference(bool sound, bool music, bool notif, const std::string& language);
  bool setUserSoundPreference(bool on);
  bool setUserMusicPreference(bool on);
  bool setUserNotifPreference(bool on);
  bool setUserLangPreference(const std::string& language);
  bool getLastInviteAction(int& day);
  bool setLastInviteAction(int day);
  bool getSurfaceData(_enumSurfaceDialog dialog, int& subType, int& count);
  bool setSurfaceData(_enumSurfaceDialog dialog, int subType, int count);

  // Settings cells: texts addressed by a row id and a column from 1 to 10. The reads may find nothing.
  bool getSettingsState(std::string& value, int rowId, int column);
  bool setSettingsState(const std::string& value, int rowId, int column);
  bool getProperties(int rowId, int firstColumn, std::string& first, int secondColumn, std::string& second);
  bool setProperties(int rowId, int firstColumn, const std::string& first, int secondColumn, const std::string& second);
  bool getAllSettingsState(std::vector<std::string>& values, int rowId);
  bool setAllSettingsState(const std::vector<std::string>& values, int rowId);  // refuses fewer than ten

  // The catalogue: a level is a category, a sublevel a collection, a childlevel a picture.
  bool getLevelData(std::vector<_LevelData>& levels, bool daily);
  // These four may find nothing.
  bool getSublevelData(int levelId, std::vector<_SublevelData>& sublevels, bool daily);
  bool getChildlevelData(int sublevelId, std::vector<_ChildlevelData>& pictures, bool daily);
  bool getLevelIdAndName(int sublevelId, int& levelId, std::string& levelName, bool daily);
  bool getChildLevelTransitionData(bool daily, int sublevelId, _ChildTransitionData& transition);

  // Single values of the regular catalogue.
  bool getGameSublevelBGImage(int sublevelId, std::string& image);
  bool getSublevelFromChildlevel(int childlevelId, int& sublevelId);
  bool getLevelFromSublevel(int sublevelId, int& levelId);
  bool getSublevelsForLevel(int levelId, int& count);
  bool getChildlevelsForSublevel(int sublevelId, int& count);
  bool getRewardCoinsForSublevel(int sublevelId, int& coins);  // the collection's cost
  bool getSublevelStartedStatus(int sublevelId, int& started);
  bool getSublevelCompletedStatus(int sublevelId, int& completed);
  bool getChildlevelStartedStatus(int childlevelId, int& started);
  bool getChildlevelCompletedStatus(int childlevelId, int& completed);
  bool getSublevelGameData(int childlevelId, int& sublevelId, int& hintsUsed, int& arrowsUsed, int& bombsUsed,
                           int& rocketsUsed, int& coinsUsed, int& pointsWon, int& starsWon);

  // Progress in the catalogue. Stars only ever rise.
  bool setSublevelStartedStatus(int sublevelId, int started);
  bool setSublevelCompletedStatus(int sublevelId, int completed);
  bool setChildlevelStartedStatus(int childlevelId, int started);
  bool setChildlevelCompletedStatus(int childlevelId, int completed);
  bool setChildlevelStarsWon(int childlevelId, int stars);
  bool setDailyPuzzleStarsWon(int dayId, int stars);
  bool setCollectionBought(int sublevelId);
  // Unlocks every day, month and year up to these.
  bool setDailyPuzzleEnabledDates(int dayId, int monthId, int yearId);

  // After a download. The first two point the icon of every row under that parent at the row's own FetchURL.
  bool setSubleveIconLocalPath(int levelId, bool daily);
  bool setChildleveIconLocalPath(int sublevelId, bool daily);
  bool setChildleveImageLocalPath(int childlevelId, const std::string& path, bool daily);

  // The current position. A setter counts the id just below each one it is given as completed.
  bool getCurrentLevelSublevel(int& levelId, int& sublevelId, int& childlevelId);
  bool setCurrentLevelSublevel(int levelId, int sublevelId, int childlevelId);
  bool setCurrentLevel(int levelId);
  bool setCurrentSublevel(int sublevelId, int childlevelId);
  bool setCurrentChildlevel(int childlevelId);
  // Stores the server's progress, and the position that follows from its last record.
  bool setLevelSublevelDetails(const std::vector<_SublevelDBData>& progress);

  // How often each tool was used on a picture.
  bool incrementSublevelHintUsed(int childlevelId);
  bool incrementSublevelWheelUsed(int childlevelId);
  bool incrementSublevelBookViewUsed(int childlevelId);
  bool incrementSublevelArrowUsed(int childlevelId);
  bool incrementSublevelBombUsed(int childlevelId);
  bool incrementSublevelRocketUsed(int childlevelId);
  bool incrementSublevelCoinUsed(int childlevelId, int coins);
  bool incrementDailyPuzzleHintUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleWheelUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleBookViewUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleArrowUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleBombUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleRocketUsed(const std::string& puzzleId);
  bool incrementDailyPuzzleCoinUsed(const std::string& puzzleId, int coins);
  bool incrementHintUsedInSublevel(int sublevelId);

  // Saved games; a picture has at most one in progress. The reads may find nothing.
  bool isExistingGamePresent(int childlevelId, _PuzzleGameState& state, bool daily);
  // Abandons the picture's game in progress and gives the new one an empty board, saved under `puzzleId`.
  bool markPuzzleStarted(int childlevelId, _enumPuzzlePieceCount size, _enumPuzzlePlayMode mode, int shapeId,
                         int& puzzleId, bool daily);
  bool markPuzzleCompleted(int childlevelId, int puzzleId, _enumPuzzlePieceCount size, bool normal, bool rotation,
                           bool daily);
  bool getCurrentPlayMode(_enumPuzzlePieceCount size, int childlevelId, int& rotateComplete, int& normalComplete,
                          int& playMode, bool daily);
  // The 24 regular games that were started last, by picture id, each with its percent in `pointsWon`.
  bool getPendingGamesData(std::vector<_ChildlevelData>& pictures);
  // Fills `game.pieces` from the board saved under its `puzzleId`, `pieceCount` and `isDailyPuzzle`.
  bool getGameData(_GameData& game);

  // Moves. Each stores its pieces, then the game's percent. The first stores the group id that `piece` holds.
  bool updatePuzzlePiece(int puzzleId, _enumPuzzlePieceCount size, int percent, const _PuzzlePieceData* piece,
                         engine::Vec2 position, int groupId, engine::Vec2 groupPosition, bool daily);
  // Stores every piece as loose in this group, whatever its record says.
  bool updatePuzzleGroup(int puzzleId, _enumPuzzlePieceCount size, int percent, const std::vector<_PieceData>& pieces,
                         int groupId, engine::Vec2 groupPosition, bool daily);
  // Stores each piece as loose or in the tray, never as locked.
  bool updatePuzzleBatch(int puzzleId, _enumPuzzlePieceCount size, int percent, const std::vector<_PieceData>& pieces,
                         bool daily);

  // Rewards. The two "Grant" reads give only those not yet granted.
  bool getGrantRewards(int rewardId, std::vector<_DailyRewards>& rewards);
  bool setGrantedReward(int rewardId);
  bool insertInstallReward(const _DailyRewards& reward);
  bool getAvailableDailyPuzzleRewards(int rewardId, std::vector<_DailyRewards>& rewards);
  bool getGrantDailyPuzzleRewards(int day, int month, int year, std::vector<_DailyRewards>& rewards);
  bool setGrantedDailyPuzzleReward(int rewardId);
  bool insertInstallDailyPuzzleReward(const _DailyRewards& reward);

  // Quests, by id. Dates are written as in "1-3-2024".
  bool addInitQuests(const std::string& date);
  bool getAllQuests(std::map<int, _QuestData>& quests);  // may find nothing
  bool saveAllQuests(const std::map<int, _QuestData>& quests);
  bool resetDailyQuests(const std::string& questIds, const std::string& date);  // ids as in "1,2"
  bool updateQuestProgess(const std::map<int, int>& progressById);
  bool commitNewQuestIteration(const _QuestData& quest);
  bool updateQuestDataWithDate(const _QuestData& quest);

  // The server's commands, by id. The "get" reads give the pending ones; the checks also see those executed.
  bool getUserCommandFromDB(std::map<int, _UserGlobalCommand>& commands);
  bool checkUserCommandExist(int commandId);
  bool insertUserCommand(const _UserGlobalCommand& command);
  bool setUserCommandComplete(const _UserGlobalCommand& command);
  bool getGlobalCommandFromDB(std::map<int, _UserGlobalCommand>& commands);
  bool checkGlobalCommandExist(int commandId);
  bool insertGlobalCommand(const _UserGlobalCommand& command);
  bool setGlobalCommandComplete(const _UserGlobalCommand& command);
  bool modifySublevelData(const _SublevelGameData& words);

  // Neither stores anything.
  bool setChildlevelDetails();
  bool addDailyPuzzle() { return false; }

 private:
  friend Singleton;
  LocalDBManager() = default;

  static LocalDBHelper& statements();
  static void onPlayerReplaced();
  static bool setAsideUnusableFile();

  bool bFirstInstall = false;
  bool bUnreadableFileReplaced = false;
  bool bPlayerStored = false;
  std::string strUserGuid;
  std::string strUserFBid;
  std::string strUserName;
  std::string strUserEmail;
  std::string strUserToken;
  std::string strDBVersion;
  std::string strDBDate;
  _enumClientLoginType nLoginType = kLoginNone;
};
