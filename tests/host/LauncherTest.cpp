/*
 * Runs the built launcher through a shell, as a player would, and checks its exit status, its
 * output and the window it opens. Everything happens in a temporary folder, with an emptied
 * environment, so nothing from the machine's own display or home leaks in. Tests that need a
 * window run it under a virtual display, wrapped in a script that waits for the login entry in the
 * analytics file before it measures.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/system/Files.h"
#include "support/Folders.h"

namespace {

using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr char kWhyNotSanitized[] = "the java command cannot load a library that was built with AddressSanitizer";

struct Launcher : testing::Test {
  // `environment` may end in a command to run the game under. Returns the exit status; what was printed is in `output`.
  int play(const std::string& environment, const std::string& options) {
    // The outer shell fills in PATH before env -i clears the rest. As cd comes first, relative
    // data folders and the output file land in the temporary folder.
    const std::string command = "cd " + folder.path() + " && env -i PATH=\"$PATH\" " + environment + " '" +
                                support::buildFolder() + "play' " + options + " > output 2>&1";
    const int status = std::system(command.c_str());
    output = engine::files::read(folder.path() + "output").value();
    // std::system returns a wait status, from which the exit code has to be extracted.
    return WEXITSTATUS(status);
  }

  // Under a display of a phone's size, with `script` run as "sh watch COMMAND".
  int playOnDisplay(const std::string& script, const std::string& options) {
    engine::files::write(folder.path() + "watch", script);
    // The launcher and its options follow the script's name, so the script gets them as "$@" and
    // can start the game more than once.
    return play("xvfb-run -a -s '-screen 0 720x1280x24' sh watch", options);
  }

  // A missing file reads as empty, so the matcher fails with a message and nothing is thrown.
  std::string read(const std::string& file) const { return engine::files::read(folder.path() + file).value_or(""); }

  support::TemporaryFolder folder;
  std::string output;
};

// Starts the game, writes the geometry of its window, once it is up, into the file "window", and leaves the game.
constexpr char kWatchWindow[] = R"(
    rm -f data/analytics.txt
    "$@" & game=$!
    timeout 60 sh -c 'until grep -qs LogLoginSuccess data/analytics.txt; do sleep 0.05; done'
    xdotool search --onlyvisible --class tarnwhistle getwindowgeometry > window
    kill $game; wait $game 2> /dev/null
    exit 0
  )";

TEST_F(Launcher, HelpNeedsNoDisplay) {
  EXPECT_EQ(play("", "--offline --help"), 0);
  EXPECT_THAT(output, HasSubstr("[--size WxH] [--data-dir DIR] [--offline] [--content-url URL]"));
}

TEST_F(Launcher, BadInputGivesOneClearLineAndFails) {
  // The cases without DISPLAY show that options are checked before the display, since only the
  // valid size gets as far as that complaint. Those with DISPLAY=:0 have to fail at the data
  // folder, for which /proc serves because no folder can be made there. A relative XDG_DATA_HOME
  // is passed over in favour of HOME.
  const struct {
    std::string environment, options, complaint;
  } cases[] = {
      {"", "--fullscreen", "unknown option '--fullscreen'"},
      {"", "--size 640", "not '640'"},
      {"", "--size=0x1136", "not '0x1136'"},
      {"", "--data-dir --offline", "--data-dir needs a value"},
      {"", "--content-url", "--content-url needs a value"},
      {"", "--content-url file:///etc", "http or https"},
      {"", "--size 640x1136", "no display"},
      {"DISPLAY=:0", "--data-dir '/proc/two wörds'", "data folder /proc/two wörds;"},
      {"DISPLAY=:0 HOME=/proc XDG_DATA_HOME=/proc/xdg", "", "data folder /proc/xdg/tarnwhistle;"},
      {"DISPLAY=:0 HOME=/proc XDG_DATA_HOME=relative", "", "data folder /proc/.local/share/tarnwhistle;"},
  };
  for (const auto& [environment, options, complaint] : cases) {
    EXPECT_NE(play(environment, options), 0) << complaint;
    EXPECT_THAT(output, HasSubstr(complaint));
    // Exactly one line break means no stack trace or usage text comes along.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

TEST_F(Launcher, ADisplayThatIsNotThereGivesOneLineToo) {
  if (kSanitized) GTEST_SKIP() << kWhyNotSanitized;
  EXPECT_NE(play("DISPLAY=:9999", "--data-dir data"), 0);
  EXPECT_THAT(output, HasSubstr("display"));
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(Launcher, OpensTheGameInAWindowOfTheSizeAskedForSaysNothingAndKeepsItsFolderToItself) {
  if (kSanitized) GTEST_SKIP() << kWhyNotSanitized;
  // The second copy has to start while the first is still running, or it would find the folder
  // free. The script ends with kill, so its status of 0 also shows that the first copy was alive
  // until then. The folder's name tests a space and a letter outside ASCII.
  const int status = playOnDisplay(R"(
    "$@" & game=$!
    timeout 60 sh -c 'until grep -qs LogLoginSuccess "my gäme/analytics.txt"; do sleep 0.05; done'
    xdotool search --onlyvisible --class tarnwhistle getwindowgeometry > window
    timeout 60 "$@" 2> second; echo "status $?" >> second
    kill $game
  )",
                                   "--size 360x640 --data-dir 'my gäme'");

  EXPECT_EQ(status, 0);
  // Only the second copy's errors are redirected, so whatever else either copy prints would show
  // up here.
  EXPECT_EQ(output, "");
  EXPECT_THAT(read("window"), HasSubstr("360x640"));
  EXPECT_THAT(read("second"),
              testing::EndsWith("already running with the data folder " + folder.path() + "my gäme\nstatus 1\n"));
  for (const char* file : {"CDB.db", "device-id", "game.log", "reminders.txt"}) {
    EXPECT_TRUE(engine::files::exists(folder.path() + "my gäme/" + file)) << file;
  }
}

TEST_F(Launcher, FitsAWindowLargerThanTheDisplayToItAndSaysSoInOneLine) {
  if (kSanitized) GTEST_SKIP() << kWhyNotSanitized;
  // The window is fitted into nine tenths of the display, 648 x 1152, keeping its proportions.
  // 720x2560 is limited by height: 1152 / 2560 = 0.45, and 720 * 0.45 = 324. 1440x1280 is limited
  // by width: 648 / 1440 = 0.45, and 1280 * 0.45 = 576.
  const struct {
    std::string size, fitted;
  } cases[] = {{"9999x9999", "648x648"}, {"720x2560", "324x1152"}, {"1440x1280", "648x576"}};
  for (const auto& [size, fitted] : cases) {
    // The runs share one data folder, so the script first deletes the old analytics file, whose
    // login entry would end the wait too early. It also waits for the game to end before the next
    // run.
    EXPECT_EQ(playOnDisplay(kWatchWindow, "--data-dir data --size " + size), 0);

    EXPECT_THAT(read("window"), HasSubstr("Geometry: " + fitted)) << size;
    EXPECT_EQ(output,
              "tarnwhistle: a window of " + size + " would not fit the display of 720x1280, so it is " + fitted + "\n");
  }
  // A size equal to the display stays as it is and is not reduced to nine tenths.
  EXPECT_EQ(playOnDisplay(kWatchWindow, "--data-dir data --size 720x1280"), 0);
  EXPECT_THAT(read("window"), HasSubstr("Geometry: 720x1280")) << "the whole display is not too large";
  EXPECT_EQ(output, "");
}

}  // namespace
