#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "core/services/PuzzlePiece.h"
#include "core/services/Singleton.h"
#include "database/Enums.h"
#include "engine/Geometry.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class MessagePopupView;
class PromptBuyPopupView;
class ToastMessageView;

// Column, counted from the left, then row, counted from the top of the picture.
using PieceTextureMap = std::map<int, std::map<int, std::shared_ptr<engine::Texture>>>;

// The run-time state that many share and nobody owns. Nothing here is kept from one launch to the next.
class GlobalSettingManager : Singleton<GlobalSettingManager> {
 public:
  static GlobalSettingManager* getInstance() { return instance(); }

  // The platform.
  bool IsAndroid() const { return bAndroid; }
  void SetAndroid();
  bool IsIOS() const { return bIOS; }
  void SetIOS();
  bool IsIPhone() const { return bIPhone; }
  void SetIPhone() { bIPhone = true; }
  bool IsIPad() const { return bIPad; }
  void SetIPad() { bIPad = true; }
  std::string GetOSVersion() const { return strOSVersion; }
  void SetOSVersion(const std::string& value) { strOSVersion = value; }
  _enumOSType GetOsType() const { return nOsType; }
  std::string getOSString() const { return bIOS ? "iOS" : "Android"; }

  // The resolution set, chosen once at launch. Layout code reads it through PerResolution.
  bool IsMidRes() const { return bMidRes; }
  void SetMidRes() { bMidRes = true; }
  bool IsSSDRes() const { return bSSDRes; }
  void SetSSDRes() { bSSDRes = true; }
  bool IsSDRes() const { return bSDRes; }
  void SetSDRes() { bSDRes = true; }
  bool IsHDRes() const { return bHDRes; }
  void SetHDRes() { bHDRes = true; }
  bool IsLowRes() const { return bLowRes; }
  void SetLowRes() { bLowRes = true; }
  bool IsAndroidLowResDevice() const { return bAndroidLowResDevice; }
  void SetAndroidLowResDevice() { bAndroidLowResDevice = true; }
  std::string GetImageResPath() const { return strImageResPath; }  // the set's folder on the content server
  void SetImageResPath();

  // Scale factors of the resolution set; the arguments stay as they are while none is chosen.
  void GetBGScaleRes(float& x, float& y) const;
  void GetBadgeScaleRes(float& x, float& y) const;
  void GetBGImageScaleFactor(float& x, float& y) const;
  void GetBadgeViewScaleRes(float& x, float& y) const;
  void GetScreenXYFactors(float& x, float& y);  // an eighth of the window

  // The login.
  _enumClientLoginType GetLoginType() const { return nLoginType; }
  void SetLoginType(_enumClientLoginType value) { nLoginType = value; }
  bool IsNotificationLaunch() const { return bNotificationLaunch; }
  void SetNotificationLaunch(bool value) { bNotificationLaunch = value; }
  bool getFirstLogin() const { return bFirstLogin; }
  void setFirstLogin(bool value) { bFirstLogin = value; }
  bool IsLoggedIn() const { return bLoggedIn; }
  void SetLoggedIn(bool value) { bLoggedIn = value; }
  bool GetWaitForUserData() const { return bWaitForUserData; }
  void SetWaitForUserData(bool value) { bWaitForUserData = value; }
  // The no-internet message is up, and the login waits for a connection.
  bool GetShowNoInternet() const { return bShowNoInternet; }
  void SetShowNoInternet(bool value) { bShowNoInternet = value; }
  // A social-network login has been started in this run.
  bool GetFBLogin() const { return bFBLogin; }
  void SetFBLogin(bool value) { bFBLogin = value; }

  // Ads.
  bool IsAdsEnabled() const { return bAdsEnabled; }
  void SetAdsEnabled(bool value) { bAdsEnabled = value; }
  bool GetVideoRewardDisabled() const { return bVideoRewardDisabled; }
  void SetVideoRewardDisabled(bool value) { bVideoRewardDisabled = value; }
  bool GetPlayedInstitForRewardVideo() const { return bPlayedInstitForRewardVideo; }
  void SetPlayedInstitForRewardVideo(bool value) { bPlayedInstitForRewardVideo = value; }
  bool GetATTInited() const { return bATTInited; }
  void SetATTInited(bool value) { bATTInited = value; }
  // An ad took the app to the background, so the next foreground is no new visit.
  bool GetIsAdPlayed() const { return bAdPlayed; }
  void SetIsAdPlayed(bool value) { bAdPlayed = value; }

  // The shared views, which the scene owns. Null until the last loading step.
  MessagePopupView* GetCustomMessagePopup() const { return ptrMessagePopup; }
  void SetCustomMessagePopup(MessagePopupView* value) { ptrMessagePopup = value; }
  PromptBuyPopupView* GetPromptBuyPopup() const { return ptrPromptBuyPopup; }
  void SetPromptBuyPopup(PromptBuyPopupView* value) { ptrPromptBuyPopup = value; }
  ToastMessageView* GetSpriteToastMessage() const { return ptrToast; }
  // Shows a not-saved toast that was asked for before there was a toast to show it.
  void SetSpriteToastMessage(ToastMessageView* value);
  void ShowToastMessage(const std::string& title, const std::string& message);
  // Tells the player that what they asked for could not be stored; once, however many writes fail in a row. The log
  // has a line each time. Asked for in the loading steps, before the views exist, it waits for the toast.
  void ShowNotSavedToast();
  void EnableToastMessage(bool enable);

  // The puzzle on its way from the cutter, which fills the textures in place, to the board and the tray.
  PieceMap& GetCurrentPuzzleMap() { return pieceMap; }
  void SetCurrentPuzzleMap(const PieceMap& map) { pieceMap = map; }
  void SetCurrentPuzzleMapSize(int piecesPerSide) { nPieceMapSize = piecesPerSide; }
  PieceTextureMap& GetPuzzleColorTextureMap() { return textureMap; }
  void PerformPuzzleColorMapCleanup();  // lets go of the textures

  // What one screen leaves for another.
  int GetRewardClaimQuestId() const { return nRewardClaimQuestId; }
  void SetRewardClaimQuestId(int value) { nRewardClaimQuestId = value; }
  engine::Vec2 GetBasketWorldPos() const { return basketWorldPos; }
  void SetBasketWorldPos(engine::Vec2 value) { basketWorldPos = value; }
  bool GetProcessingIAPArrow() const { return bProcessingHint; }
  void SetProcessingIAPArrow(bool value) { bProcessingHint = value; }
  bool GetInvalidateDPCache() const { return bInvalidateDPCache; }
  void SetInvalidateDPCache(bool value) { bInvalidateDPCache = value; }
  std::string GetUserPrefLangReq() const { return strLanguageRequest; }
  void SetUserPrefLangReq(const std::string& value) { strLanguageRequest = value; }
  std::string GetFBShareResult() const { return strShareResult; }
  void SetFBShareResult(const std::string& value) { strShareResult = value; }
  std::string GetNotifWordId() const { return strNotifWordId; }
  void SetNotifWordId(const std::string& value) { strNotifWordId = value; }
  int GetCurrGameBonusWords() const { return nBonusWords; }
  void SetCurrGameBonusWords(int value) { nBonusWords = value; }
  std::map<std::string, bool>& GetCurrGameBonusWordsData() { return bonusWords; }
  void SetCurrGameBonusWordsData(const std::map<std::string, bool>& words) { bonusWords = words; }
  std::string GetLatestGameGridSnap() const { return snapshot.name; }
  void GetLatestGameGridSnapSublevel(int& firstId, int& secondId, bool& flag) const;
  void SetLatestGameGridSnap(const std::string& name, int firstId, int secondId, bool flag);

  // Local dates, with months from 1. Days are counted by the calendar, and a date in the future gives 0.
  void GetCurrentDate(int& day, int& month, int& year) const;
  void GetDate(std::time_t time, int& day, int& month, int& year) const;
  int GetDaysPastDate(int day, int month, int year) const;
  int GetDaysPassedInstall() const;
  bool IsTimeForInviteAction();  // the day after the install, then every fifth; saying yes starts the next wait

  std::string GetBackgroundImageForView() const;  // of this month
  std::string getCurrentSublevelBGImage(int&) const { return GetBackgroundImageForView(); }

  // A new sprite with the picture redrawn at this scale, or for (1, 1) the sprite itself. It uses up the one given.
  std::shared_ptr<engine::Sprite> GetScaledSpriteFromSprite(const std::shared_ptr<engine::Sprite>& sprite,
                                                            engine::Size scale) const;

  bool IsPathPresent(const std::string& folder) const;

 private:
  friend Singleton;
  GlobalSettingManager() = default;

  struct Snapshot {
    std::string name;
    int firstId = 1;
    int secondId = 1;
    bool flag = false;
  };

  bool bAndroid = false, bIOS = false, bIPhone = false, bIPad = false;
  bool bMidRes = false, bSSDRes = false, bSDRes = false, bHDRes = false, bLowRes = false, bAndroidLowResDevice = false;
  bool bNotificationLaunch = false, bFirstLogin = false, bLoggedIn = false, bWaitForUserData = false;
  bool bShowNoInternet = false, bFBLogin = false, bProcessingHint = false, bInvalidateDPCache = false;
  bool bAdsEnabled = false, bVideoRewardDisabled = false, bPlayedInstitForRewardVideo = false, bAdPlayed = false;
  bool bATTInited = true;
  _enumOSType nOsType = kOSAndroid;
  _enumClientLoginType nLoginType = kLoginNone;
  std::string strOSVersion, strImageResPath, strLanguageRequest, strShareResult, strNotifWordId;
  MessagePopupView* ptrMessagePopup = nullptr;
  PromptBuyPopupView* ptrPromptBuyPopup = nullptr;
  ToastMessageView* ptrToast = nullptr;
  bool bNotSavedHeld = false;
  PieceMap pieceMap;
  int nPieceMapSize = 0;
  PieceTextureMap textureMap;
  int nRewardClaimQuestId = 0;
  int nBonusWords = 0;
  std::map<std::string, bool> bonusWords;
  Snapshot snapshot;
  engine::Vec2 screenFactors, basketWorldPos;
};
