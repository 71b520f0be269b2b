#pragma once

#include <string>

#include "core/events/Events.h"
#include "core/services/Singleton.h"

// The one way to the game's music and effects. It keeps the player's two switches and is silent while an ad shows.
class AudioManager : Singleton<AudioManager> {
 public:
  static AudioManager* getInstance() { return instance(); }

  // Preloads and reads the switches. Nothing plays until a screen asks for it.
  void Initialize();

  // Both start from the beginning. A theme that may not play now is remembered for when music is switched on.
  void PlayMainTheme();
  void PlayPuzzleTheme(int pictureId);  // the five themes in turn, whatever the picture

  void PlayClick1() { playEffect("click"); }
  void PlayLevelStart() { playEffect("levelstart2"); }
  void PlayLevelEnd() { playEffect("levelend2"); }
  void PlayPieceLocked() { playEffect("piecelocked"); }
  void PlayUnlockSublevel() { playEffect("unlocksublevel"); }
  void PlayDropCoins() { playEffect("coindrop"); }
  void PlayShowLevelDoneReward() { playEffect("dailyrewardwon3"); }
  void PlayLevelCompleteFirework() { playEffect("leveloverfirework1"); }
  void PlayPopupItem() { playEffect("UIPopup2"); }
  void PlayHint() { playEffect("hintexplode"); }
  void PlayLevelDoneMessage() { playEffect("leveldonemessage2_2"); }
  void PlayAlreadyFoundBonusWord() { playEffect("bonuswordalreadyfound"); }
  void PlayCorrectWord() { playEffect("correctword"); }
  void PlayWrongWord() { playEffect("wrongword3_4"); }
  void PlayBonusWord() { playEffect("bonusword"); }
  void PlayAlreadyFoundWord() { playEffect("alreadyfoundword"); }
  void PlayShuffle() { playEffect("shuffle"); }
  void PlayRocketLaunch() { playEffect("rocketlaunch"); }
  void PlayRocketExplode() { playEffect("rocketburst"); }
  void PlayRocketRevealLetter() { playEffect("rocketrevealletter"); }
  void PlayArrowHit() { playEffect("arrowhit"); }
  void PlayTileSelect() { playEffect("tileselect"); }
  void PlayTileDeselect() { playEffect("tiledeselect"); }
  void PlaySelectPuzzleDim() { playEffect("selectdim"); }
  void PlayIncrementPoints() { playEffect("incrementcounter"); }
  void PlayIncrementProgress() { playEffect("levelprogressbar"); }
  void PlayLevelStamped() { playEffect("levelcompletestamp"); }
  void PlayCoinPicked() { playEffect("singlecoinselect2_3"); }
  void PlayCoinDropped() { playEffect("singlecoindrop"); }
  void PlayRotatelevel() { playEffect("rotatelevel"); }
  void PlayBadgeReveal() { playEffect("showbadge"); }
  void PlayPlacedTiles() {}
  void PlayBombTick();  // loops until the bomb explodes
  void PlayBombExplode();

  // Around a full-screen ad. After it, the menu theme or the next puzzle theme starts.
  void OnPauseBackgroundMusic();
  void OnResumeBackgroundMusic();

  void StopBackgroundMusic();
  void OnResumeBackgroundMusicForPollfish();  // ends a suspension with the theme that was last asked for
  void HandleForegroundSetup();               // opens the sound device anew

  void OnSignalSoundChange(EventSignalSoundStateChange* event);
  void OnSignalMusicChange(EventSignalMusicStateChange* event);
  void OnHandlePrefChanges(EventHandlePrefChanges* event);

 private:
  friend Singleton;
  AudioManager() = default;

  bool effectsMayPlay() const { return bSoundOn && !bSuspended; }
  bool musicMayPlay() const { return bMusicOn && !bSuspended; }
  void playEffect(const char* name);
  void requestTheme(const std::string& file);
  void startCurrentMusic();
  void continueMusic();
  void readSwitches();
  void switchSound(bool on);
  void switchMusic(bool on);

  unsigned nLoopingEffect = 0;
  bool bSoundOn = true;
  bool bMusicOn = true;
  bool bSuspended = false;
  int nNextPuzzleTheme = 1;
  bool bMusicStarted = false;      // since music was last switched off
  bool bMainThemeCurrent = false;  // of the last theme that really started
  std::string strCurrentMusic;

  Subscription soundChanged_{this, &AudioManager::OnSignalSoundChange};
  Subscription musicChanged_{this, &AudioManager::OnSignalMusicChange};
  Subscription preferencesChanged_{this, &AudioManager::OnHandlePrefChanges};
};
