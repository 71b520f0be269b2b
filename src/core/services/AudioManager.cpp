/*
 * Plays the themes and the sound effects as far as the stored switches allow. A theme request
 * notes the file first and starts it only if music may play, so a theme asked for while music is
 * off can start when the switch goes on. Switch events and the server's preferences end in the
 * same two methods, switchSound and switchMusic.
 */
#include "core/services/AudioManager.h"

#include <cstdlib>

#include "database/LocalDBManager.h"
#include "engine/audio/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

using namespace engine;

namespace {

constexpr char kMainTheme[] = "sounds/Main.mp3";
constexpr int kPuzzleThemes = 5;

std::string puzzleTheme(int number) { return format("sounds/Puzzle%d.mp3", number); }
std::string effectFile(const char* name) { return format("sounds/sfx/%s.mp3", name); }

}  // namespace

void AudioManager::Initialize() {
  audio::preloadMusic(kMainTheme);
  for (int number = 1; number <= kPuzzleThemes; ++number) audio::preloadMusic(puzzleTheme(number));
  for (const char* name : {"click", "UIPopup2", "shuffle"}) audio::preloadEffect(effectFile(name));
  audio::setMusicVolume(1);
  audio::setEffectsVolume(1);
  readSwitches();
  // Seeds the generator that lrand48 and drand48 share across the process, so draws outside the
  // audio code are affected too.
  srand48(clock::now());
}

void AudioManager::readSwitches() {
  // Set before the read, so a switch that the read leaves untouched counts as on. The other two
  // values are read only because the call asks for them.
  bSoundOn = bMusicOn = true;
  bool notifications = true;
  std::string language;
  LocalDBManager::getInstance()->getUserPreference(bSoundOn, bMusicOn, notifications, language);
}

void AudioManager::PlayMainTheme() { requestTheme(kMainTheme); }

void AudioManager::PlayPuzzleTheme(int) {
  requestTheme(puzzleTheme(nNextPuzzleTheme));
  // Goes round from 1 to 5: 4 % 5 + 1 gives 5, and 5 % 5 + 1 gives 1. The number moves on even
  // when the theme was only noted and not played.
  nNextPuzzleTheme = nNextPuzzleTheme % kPuzzleThemes + 1;
}

void AudioManager::requestTheme(const std::string& file) {
  strCurrentMusic = file;
  if (musicMayPlay()) startCurrentMusic();
}

void AudioManager::startCurrentMusic() {
  audio::playMusic(strCurrentMusic, true);
  bMusicStarted = true;
  // OnResumeBackgroundMusic chooses by this flag. A request that was only noted leaves it
  // unchanged.
  bMainThemeCurrent = strCurrentMusic == kMainTheme;
}

// Does nothing when no theme has been asked for yet.
void AudioManager::continueMusic() {
  if (bMusicStarted) {
    audio::resumeMusic();
  } else if (!strCurrentMusic.empty()) {
    startCurrentMusic();
  }
}

void AudioManager::playEffect(const char* name) {
  if (effectsMayPlay()) audio::playEffect(effectFile(name));
}

void AudioManager::PlayBombTick() {
  if (effectsMayPlay()) nLoopingEffect = audio::playEffect(effectFile("bombtick"), true);
}

void AudioManager::PlayBombExplode() {
  if (!effectsMayPlay()) return;
  // The tick loops until it is stopped by the id that PlayBombTick kept; 0 means there is none.
  if (nLoopingEffect != 0) audio::stopEffect(nLoopingEffect);
  nLoopingEffect = 0;
  playEffect("bombexplode");
}

void AudioManager::OnPauseBackgroundMusic() {
  if (bMusicOn) audio::stopMusic();
  bSuspended = true;
}

// Requests a theme anew: the main theme again, or the next puzzle theme in the round and not the
// one that was playing.
void AudioManager::OnResumeBackgroundMusic() {
  bSuspended = false;
  if (!bMusicOn) return;
  if (bMainThemeCurrent) {
    PlayMainTheme();
  } else {
    PlayPuzzleTheme(0);
  }
}

void AudioManager::StopBackgroundMusic() {
  if (musicMayPlay()) audio::stopMusic();
}

// Keeps the current theme, unlike OnResumeBackgroundMusic, and leaves the music alone if no pause
// came before.
void AudioManager::OnResumeBackgroundMusicForPollfish() {
  if (bSuspended && bMusicOn) continueMusic();
  bSuspended = false;
}

void AudioManager::HandleForegroundSetup() {
  audio::shutDown();
  if (bMusicOn) OnResumeBackgroundMusic();
}

void AudioManager::switchSound(bool on) {
  if (on) {
    audio::resumeAllEffects();
  } else {
    audio::stopAllEffects();
  }
  bSoundOn = on;
}

void AudioManager::switchMusic(bool on) {
  if (on) {
    continueMusic();
  } else {
    audio::stopMusic();
    // Makes the next switching on start the theme again, since stopped music is not there to be
    // resumed.
    bMusicStarted = false;
  }
  bMusicOn = on;
}

void AudioManager::OnSignalSoundChange(EventSignalSoundStateChange* event) {
  if (event) switchSound(event->bEnabled);
}

void AudioManager::OnSignalMusicChange(EventSignalMusicStateChange* event) {
  if (event) switchMusic(event->bEnabled);
}

void AudioManager::OnHandlePrefChanges(EventHandlePrefChanges*) {
  // Overwrites both flags first; the two calls then bring the sound in line with them, even if
  // nothing changed.
  readSwitches();
  switchSound(bSoundOn);
  switchMusic(bMusicOn);
}
