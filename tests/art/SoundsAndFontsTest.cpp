/*
 * Decodes the packaged sounds to samples and measures their length, peak, loudness and the jump
 * from end to start, then checks that the two fonts are TrueType files. A Sound does all its
 * decoding in its constructor and keeps only running totals, from which its methods work out the
 * results. The tests need the lame program on the machine that runs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>

#include "core/services/FontManager.h"
#include "engine/system/Files.h"
#include "support/Folders.h"

namespace files = engine::files;

namespace {

constexpr const char* kEffects = R"(
    UIPopup2 alreadyfoundword arrowhit bombexplode bombtick bonusword bonuswordalreadyfound click coindrop correctword
    dailyrewardwon3 hintexplode incrementcounter levelcompletestamp leveldonemessage2_2 levelend2 leveloverfirework1
    levelprogressbar levelstart2 piecelocked rocketburst rocketlaunch rocketrevealletter rotatelevel selectdim showbadge
    shuffle singlecoindrop singlecoinselect2_3 tiledeselect tileselect unlocksublevel wrongword3_4)";

// Two sounds that each stay below half of full scale can play together without clipping.
constexpr double kGreatestPeak = 0.5;

// A packaged sound, decoded. Levels are fractions of full scale.
struct Sound {
  // Samples of both channels are counted together, so one second is 88200 of them. Length is right
  // only for stereo sounds at 44100 Hz.
  static constexpr int kChannels = 2, kSamplesPerSecond = 44100 * kChannels;

  // The -t option leaves out the WAV header, which would otherwise be measured as sound. If
  // nothing is decoded, length and peak stay 0, and the lower limits in both tests fail.
  explicit Sound(const std::string& name) {
    const std::string command = "lame --quiet --decode -t '" + files::resolve(name) + "' -";
    const std::unique_ptr<FILE, int (*)(FILE*)> decoder(popen(command.c_str(), "r"), pclose);
    std::int16_t buffer[4096];
    while (const size_t count = fread(buffer, sizeof *buffer, std::size(buffer), decoder.get())) {
      // Dividing by 32768 maps the lowest 16-bit value to exactly -1.
      for (size_t i = 0; i < count; ++i) add(buffer[i] / 32768.0);
    }
  }

  // Samples arrive as left, right, left, right. The first pair is kept once, while the last pair
  // is overwritten in turn, so at the end it holds the final sample of each channel.
  void add(double level) {
    if (samples < kChannels) first[samples] = level;
    last[samples++ % kChannels] = level;
    if (std::fabs(level) > peak) peak = std::fabs(level);
    energy += level * level;
  }

  double seconds() const { return static_cast<double>(samples) / kSamplesPerSecond; }
  // The mean of the squared levels in decibels: a steady level of 0.1 has a mean square of 0.01
  // and gives -20. It needs at least one sample.
  double decibels() const { return 10 * std::log10(energy / samples); }
  // A looping theme jumps from its last pair to its first, and a large jump in either channel is
  // heard as a click.
  double stepAtRepeat() const { return std::max(std::fabs(first[0] - last[0]), std::fabs(first[1] - last[1])); }

  int samples = 0;
  double peak = 0, energy = 0;
  double first[kChannels]{}, last[kChannels]{};
};

struct SoundsAndFonts : testing::Test {
  SoundsAndFonts() { files::setAssetFolder(support::buildFolder() + "assets/"); }
};

TEST_F(SoundsAndFonts, TheThemesAreLongEquallyLoudAndRepeatWithoutAClick) {
  std::vector<double> levels;
  for (const std::string name : {"Main", "Puzzle1", "Puzzle2", "Puzzle3", "Puzzle4", "Puzzle5"}) {
    SCOPED_TRACE(name);
    const Sound theme("sounds/" + name + ".mp3");
    // This stops the test for an undecoded theme before its loudness is worked out from zero
    // samples.
    ASSERT_GE(theme.seconds(), 30);
    EXPECT_LT(theme.peak, kGreatestPeak);
    EXPECT_LT(theme.stepAtRepeat(), 0.005);
    levels.push_back(theme.decibels());
  }
  EXPECT_GT(std::ranges::min(levels), -32);
  // The themes are compared with each other, so none may be 2 decibels or more louder than the
  // quietest.
  EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
}

TEST_F(SoundsAndFonts, EveryEffectIsShortAudibleAndLeavesRoomForTheMusic) {
  std::istringstream names(kEffects);
  for (std::string name; names >> name;) {
    SCOPED_TRACE(name);
    const Sound effect("sounds/sfx/" + name + ".mp3");
    EXPECT_LT(effect.seconds(), 4);
    EXPECT_GT(effect.peak, 0.1);
    EXPECT_LT(effect.peak, kGreatestPeak);
  }
}

TEST_F(SoundsAndFonts, BothFontsAreTrueTypeFiles) {
  // The length is given because the signature starts with a zero byte. Without it the view would
  // be empty, and every file would start with it.
  constexpr std::string_view kTrueTypeSignature("\0\1\0\0", 4);
  const FontManager& fonts = *FontManager::getInstance();
  for (const std::string& font : {fonts.getGridFontName(), fonts.getFontName()}) {
    EXPECT_TRUE(files::read(font).value_or("").starts_with(kTrueTypeSignature)) << font;
  }
}

}  // namespace
