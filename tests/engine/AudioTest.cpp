/*
 * Plays sounds through the engine and checks what comes out, either as samples or as lines in the
 * log. The fixture writes its own sounds into a temporary asset folder, each holding one constant
 * level. Mixing adds levels, so the sum tells which sounds are playing. One test listens through a
 * pipe, one decodes the packaged mp3 files, and one runs without any sound device.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "support/Folders.h"
#include "support/Headless.h"

namespace audio = engine::audio;
namespace files = engine::files;
using testing::HasSubstr;

namespace {

// A tenth of a second in the device's own format, with every sample at `level`.
std::string steadyWave(std::int16_t level) {
  constexpr std::uint32_t kRate = 44100, kDataBytes = kRate / 10 * 4;
  const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  // The header fields are 32 bits wide here, and two of them pack a pair of 16-bit values, low
  // half first: format 1 (PCM) with 2 channels, then 4 bytes per frame with 16 bits per sample.
  // The data takes 44100 / 10 * 4 = 17640 bytes.
  std::string wave = "RIFF" + bytes(kDataBytes + 36) + "WAVEfmt " + bytes(16) + bytes(0x0002'0001) + bytes(kRate) +
                     bytes(kRate * 4) + bytes(0x0010'0004) + "data" + bytes(kDataBytes);
  for (std::uint32_t i = 0; i < kDataBytes; i += sizeof level) wave += bytes(level);
  return wave;
}

class Audio : public testing::Test {
 protected:
  Audio() {
    files::setAssetFolder(folder.path());
    files::write(folder.path() + "theme", steadyWave(1000));
    files::write(folder.path() + "tick", steadyWave(200));
    files::write(folder.path() + "damaged", "not a sound");
    engine::openLog(folder.path() + "log");
  }

  // SDL's disk driver plays into a pipe, from which the test takes what a loudspeaker would get.
  void connectSpeaker() {
    const std::string pipe = folder.path() + "speaker";
    mkfifo(pipe.c_str(), S_IRWXU);
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", pipe.c_str(), true);
    // The variables must be set before this first audio call, which gets the device opened. The
    // call must precede the line below, because opening a pipe for reading waits until someone
    // opens it for writing.
    audio::setMusicVolume(1);
    speaker.open(pipe, std::ios::binary);
  }

  bool comesToPlay(std::int16_t level) {
    // Ten seconds of 44100 frames with two samples each. The limit ends the search when the level
    // never comes. Samples that were read are gone, so the next search goes on from there.
    constexpr int kSamplesInTenSeconds = 882'000;
    std::int16_t sample = 0;
    for (int i = 0; i < kSamplesInTenSeconds && speaker.read(reinterpret_cast<char*>(&sample), sizeof sample); ++i) {
      if (sample == level) return true;
    }
    return false;
  }

  const support::TemporaryFolder folder;
  std::ifstream speaker;
};

TEST_F(Audio, MusicAndOneCopyOfAnEffectPerFrameReachTheSpeaker) {
  connectSpeaker();
  audio::playMusic("theme", true);
  audio::playEffect("damaged");
  const audio::EffectId first = audio::playEffect("tick", true);
  // Within one frame the second request returns the first copy's id and adds nothing: 1000 + 200
  // is 1200, whereas two copies would give 1400.
  EXPECT_EQ(audio::playEffect("tick", true), first);
  EXPECT_TRUE(comesToPlay(1200));

  // A new frame begins, though no time passes, so another copy may now start beside the first.
  engine::stage::advance(0);
  audio::playEffect("tick", true);
  EXPECT_TRUE(comesToPlay(1400));
  audio::pauseMusic();
  EXPECT_TRUE(comesToPlay(400));
  audio::stopEffect(first);
  EXPECT_TRUE(comesToPlay(200));
  audio::resumeMusic();
  audio::stopAllEffects();
  EXPECT_TRUE(comesToPlay(1000));

  audio::shutDown();
  EXPECT_THAT(*files::read("log"), HasSubstr("audio: cannot decode"));
}

TEST_F(Audio, ThePackagedKindsOfSoundDecode) {
  support::runHeadless();
  audio::preloadMusic("sounds/Main.mp3");
  audio::preloadEffect("sounds/sfx/click.mp3");
  audio::playMusic("sounds/Main.mp3", false);
  EXPECT_TRUE(audio::isMusicPlaying());
  audio::shutDown();

  // Comparing the whole log shows that nothing failed to decode. The full path finds the log
  // whatever the asset folder is now.
  EXPECT_EQ(files::read(folder.path() + "log"), "audio: music sounds/Main.mp3\n");
}

TEST_F(Audio, WithoutASoundCardEverythingWorksSilently) {
  // SDL has no driver of this name, so opening the device fails.
  setenv("SDL_AUDIODRIVER", "none", true);
  audio::playMusic("theme", true);
  EXPECT_TRUE(audio::isMusicPlaying());
  audio::playMusic("theme", false);
  // Music that isn't looped counts as over at once when there is no device to play it.
  EXPECT_FALSE(audio::isMusicPlaying());
  EXPECT_NE(audio::playEffect("tick"), 0);
  EXPECT_EQ(audio::playEffect("lost"), 0);
  audio::shutDown();

  EXPECT_THAT(*files::read("log"), testing::AllOf(HasSubstr("audio: no sound card"), HasSubstr("audio: music theme"),
                                                  HasSubstr("audio: effect tick"), HasSubstr("missing file lost")));
}

}  // namespace
