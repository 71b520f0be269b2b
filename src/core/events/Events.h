#pragma once

#include <string>

#include "core/events/EventManager.h"
#include "database/Enums.h"

// Every event of the game. A publisher that changes screens fires first and switches afterwards, so that the target
// already holds its data when it is shown.

// The way through the picture library. An id of 0 means that nothing was picked.

template <_typeOfGameMode>
struct LevelPicked : EventBase {
  LevelPicked(int levelId, std::string levelName) : nLevelId(levelId), strLevelName(std::move(levelName)) {}

  int nLevelId;
  std::string strLevelName;
};
using EventLevelChanged = LevelPicked<kGameModeRegular>;
using EventDPLevelChanged = LevelPicked<kGameModeDaily>;

template <_typeOfGameMode>
struct SublevelPicked : EventBase {
  SublevelPicked(int levelId, std::string levelName, int sublevelId, int bought, int cost, int childCount,
                 std::string sublevelName, std::string imagePath)
      : nLevelId(levelId),
        strLevelName(std::move(levelName)),
        nSublevelId(sublevelId),
        nBought(bought),
        nCost(cost),
        nChildCount(childCount),
        strSublevelName(std::move(sublevelName)),
        strImagePath(std::move(imagePath)) {}

  int nLevelId;
  std::string strLevelName;
  int nSublevelId;
  int nBought;
  int nCost;
  int nChildCount;
  std::string strSublevelName;
  std::string strImagePath;  // the writable folder followed by the collection's FetchURL
};
using EventSwitchSubLevel = SublevelPicked<kGameModeRegular>;
using EventSwitchDPSubLevel = SublevelPicked<kGameModeDaily>;

struct EventSwitchChildLevel : EventBase {
  EventSwitchChildLevel(int sublevelId, int childlevelId, std::string icon, std::string imageUrl, _typeOfGameMode mode)
      : nSublevelId(sublevelId),
        nChildlevelId(childlevelId),
        nGameMode(mode),
        strIcon(std::move(icon)),
        strImageURL(std::move(imageUrl)) {}

  int nSublevelId;
  int nChildlevelId;
  _typeOfGameMode nGameMode;
  std::string strIcon;      // the preview, relative to the writable folder
  std::string strImageURL;  // whence the picture is downloaded, and under which it is stored
};

// Starting, playing and finishing a puzzle.

struct EventLoadExistingPuzzle : EventBase {};
struct EventLoadNewGamePuzzle : EventBase {};

// The pieces are cut and the game is recorded.
struct EventSublevelChanged : EventBase {
  int nSublevelId = 0;
  int nChildlevelId = 0;
  int nPuzzleId = 0;
  bool bExistingGame = false;
  bool bAlreadyCompleted = false;  // at this grid size in this play mode
  bool bDailyPuzzle = false;
  _enumPuzzlePieceCount nPieceCount = kGridNone;
  _enumPuzzlePlayMode nPlayMode = kPlayModeNone;
};

struct EventResetGameIAPFlags : EventBase {};   // a hint has placed its piece
struct EventGameGridComplete : EventBase {};    // the last piece is placed
struct EventGamelevelCompleted : EventBase {};  // the celebration has ended

struct EventChildlevelCompleted : EventBase {
  EventChildlevelCompleted(int levelId, int sublevelId, std::string levelName, int starsWon, int coinsWon,
                           bool dailyPuzzle, bool alreadyCompleted)
      : nStarsWon(starsWon),
        nCoinsWon(coinsWon),
        nLevelId(levelId),
        nSublevelId(sublevelId),
        bDailyPuzzle(dailyPuzzle),
        bAlreadyCompleted(alreadyCompleted),
        strLevelName(std::move(levelName)) {}

  int nStarsWon;
  int nCoinsWon;
  int nLevelId;
  int nSublevelId;
  bool bDailyPuzzle;
  bool bAlreadyCompleted;  // then nothing was won
  std::string strLevelName;
};

struct EventGameModeDailyPuzzle : EventBase {};
struct EventDailyPuzzleAvailable : EventBase {};
struct EventCalendarChecked : EventBase {};  // the daily puzzles are unlocked up to today

// Login and start-up.

struct EventForceGuestLogin : EventBase {};  // no login type is stored yet

struct EventGuestLoginSuccess : EventBase {
  explicit EventGuestLoginSuccess(std::string userGuid) : strUserGuid(std::move(userGuid)) {}

  std::string strUserGuid;
};

struct EventFBLoginSuccess : EventBase {
  std::string strFBId;
  std::string strName;
  std::string strEmail;
};

struct EventGuestLoginFailure : EventBase {};
struct EventFBLoginFailure : EventBase {};
struct EventLoginSuccess : EventBase {};
struct EventLoginFailure : EventBase {};
struct EventOnGameEnter : EventBase {};             // back in the foreground, and not logged in
struct EventGuestPerformDailyTasks : EventBase {};  // back in the foreground as a guest
struct EventInternetAvailable : EventBase {};
struct EventFBLoginUpdatesAvailable : EventBase {};  // the server's data has been stored
struct EventHandlePrefChanges : EventBase {};        // the server's preferences have been stored

struct EventShowWait : EventBase {};
struct EventHideWait : EventBase {};

// Settings and balances.

enum class SettingsSwitch { kSound, kMusic, kNotifications };

template <SettingsSwitch>
struct SwitchChanged : EventBase {
  bool bEnabled = false;
};
using EventSignalSoundStateChange = SwitchChanged<SettingsSwitch::kSound>;
using EventSignalMusicStateChange = SwitchChanged<SettingsSwitch::kMusic>;
using EventSignalNotifStateChange = SwitchChanged<SettingsSwitch::kNotifications>;

enum _enumReasonEconomyChanged : int {
  kReasonGrant = 1,
  kReasonDailyReward = 4,
  kReasonReferReward = 5,
  kReasonQuestRewards = 6,
  kReasonCollectionUnlocked = 8,
  kReasonFoundInFile = 9,  // a failed action was in the file all the same; no toast follows, and the texts are empty
};

// A balance has changed and is stored. The texts are those of the toast that follows.
struct EventEconomyChanged : EventBase {
  EventEconomyChanged(_enumReasonEconomyChanged reason, std::string title, std::string message)
      : nReason(reason), strTitle(std::move(title)), strMessage(std::move(message)) {}

  _enumReasonEconomyChanged nReason;
  std::string strTitle;
  std::string strMessage;
};

// Ads and notifications.

struct EventBannerAdAvailable : EventBase {};
struct EventAdAvailableCheck : EventBase {};

struct EventShowNotifyWord : EventBase {
  explicit EventShowNotifyWord(std::string word) : strWord(std::move(word)) {}

  std::string strWord;
};
