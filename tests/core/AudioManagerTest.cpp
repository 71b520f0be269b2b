/*
 * Drives the audio manager through direct calls and fired events, and compares the music and
 * effect commands that reach the simulated player. Each test starts with the main theme playing
 * and an empty record, because SetUp throws away what starting it produced. Reading the record
 * also empties it, so each expectation covers only what happened since the one before.
 */
#include "core/services/AudioManager.h"

#include <gmock/gmock.h>

#include "database/LocalDBManager.h"
#include "support/Player.h"

using namespace testing;

namespace {

// Works for any event type that can be built without arguments and has a bEnabled flag, so music
// and sound share it.
template <class Event>
void turn(bool on) {
  Event event;
  event.bEnabled = on;
  fireEvent(event);
}

class Sound : public Test {
 protected:
  void SetUp() override {
    audio.PlayMainTheme();
    heard();
  }
  std::vector<std::string> heard() { return player.takeSounds(); }

  support::Player player;
  AudioManager& audio = *AudioManager::getInstance();
};

// The argument 3 does not pick the theme: the number goes up with each call and returns to 1 after
// 5. The request made while music is off still takes turn 2, which is heard once music is switched
// on. Effects have their own switch and go on playing.
TEST_F(Sound, ThePuzzleThemesTakeTurnsEvenWhileMusicIsOff) {
  for (const char* number : {"1", "2", "3", "4", "5", "1"}) {
    audio.PlayPuzzleTheme(3);
    EXPECT_THAT(heard(), ElementsAre(std::string("music sounds/Puzzle") + number + ".mp3"));
  }

  turn<EventSignalMusicStateChange>(false);
  audio.PlayPuzzleTheme(0);
  audio.PlayHint();
  turn<EventSignalMusicStateChange>(true);
  EXPECT_THAT(heard(), ElementsAre("music stopped", "effect sounds/sfx/hintexplode.mp3", "music sounds/Puzzle2.mp3"));
}

// Requests made during an ad are silent and do not change which theme returns. The puzzle request
// still uses up turn 1, so the next one is Puzzle2. When a puzzle theme returns after an ad it
// takes a new turn, hence Puzzle3.
TEST_F(Sound, AnAdSilencesEverythingAndTheThemeThatLastPlayedComesBack) {
  audio.OnPauseBackgroundMusic();
  audio.PlayClick1();
  audio.PlayPuzzleTheme(0);
  audio.OnResumeBackgroundMusic();
  EXPECT_THAT(heard(), ElementsAre("music stopped", "music sounds/Main.mp3"));

  audio.PlayPuzzleTheme(0);
  audio.OnPauseBackgroundMusic();
  audio.OnResumeBackgroundMusic();
  EXPECT_THAT(heard(), ElementsAre("music sounds/Puzzle2.mp3", "music stopped", "music sounds/Puzzle3.mp3"));
}

// The main theme is requested while music is off and starts only with the switch. That start must
// count as the last one played, or the ad would bring back a puzzle theme.
TEST_F(Sound, AThemeStartedByTheSwitchComesBackAfterAnAd) {
  audio.PlayPuzzleTheme(0);
  turn<EventSignalMusicStateChange>(false);
  audio.PlayMainTheme();
  turn<EventSignalMusicStateChange>(true);

  audio.OnPauseBackgroundMusic();
  audio.OnResumeBackgroundMusic();

  EXPECT_EQ(heard().back(), "music sounds/Main.mp3");
}

TEST_F(Sound, TheSwitchesFollowTheirEventsAndTheStoredPreferences) {
  turn<EventSignalSoundStateChange>(false);
  audio.PlayClick1();
  audio.PlayMainTheme();
  EXPECT_THAT(heard(), ElementsAre("music sounds/Main.mp3"));

  // The stored values turn music off and sound on, the reverse of the state before. The running
  // theme stops, the new request for it is silent and the effect is heard.
  LocalDBManager::getInstance()->setUserAllPreference(true, false, true, "en_us");
  fireEvent(EventHandlePrefChanges());
  audio.PlayMainTheme();
  audio.PlayLevelEnd();
  EXPECT_THAT(heard(), ElementsAre("music stopped", "effect sounds/sfx/levelend2.mp3"));
}

// The background pauses and resumes the same music, unlike an ad, which stops it and starts a
// theme again.
TEST_F(Sound, MusicPausesInTheBackground) {
  player.goToBackground();
  EXPECT_THAT(heard(), ElementsAre("music paused"));
  player.returnToForeground();
  EXPECT_THAT(heard(), ElementsAre("music resumed"));
}

}  // namespace
