/*
 * Checks two services of the desktop: opening links with an outside program, and keeping
 * preferences in a file. For the links, a script stands in for xdg-open and reports its arguments
 * through a pipe.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "engine/system/Preferences.h"
#include "support/Folders.h"

namespace files = engine::files;
namespace preferences = engine::preferences;

TEST(Links, TheOpenerGetsALinkAsOneUntouchedArgumentAndNothingElse) {
  const support::TemporaryFolder folder;
  // The search path holds just the empty folder, so the first attempt finds no opener and must
  // fail.
  setenv("PATH", folder.path().c_str(), true);
  const std::string link = "mailto:a@example.com?body=U-'1'; $(true) *";
  EXPECT_FALSE(engine::openUrl(link));

  const std::string opener = folder.path() + "xdg-open";
  const std::string pipe = folder.path() + "arguments";
  // printf repeats its format for each argument, so a link split in two would show a second bar.
  files::write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > " + pipe);
  chmod(opener.c_str(), S_IRWXU);
  mkfifo(pipe.c_str(), S_IRWXU);
  for (const char* other : {"--manual", "file:///etc/hostname", "/bin/sh", "https://a\nb", ""}) {
    ASSERT_FALSE(engine::openUrl(other)) << other;
  }
  // This must be an ASSERT: if no script was started, opening the pipe below would wait forever.
  ASSERT_TRUE(engine::openUrl(link));

  std::string arguments;
  std::getline(std::ifstream(pipe), arguments);
  EXPECT_EQ(arguments, link + "|");
}

TEST(Preferences, ValuesAreKeptByKeyEvenAfterADamagedFile) {
  const support::TemporaryFolder folder;
  files::setWritableFolder(folder.path());
  files::write(folder.path() + "Preferences.xml", "<preferences><entry key=");
  // Spaces at the ends, markup, quotes, a newline and a letter beyond ASCII are what an XML file
  // could easily alter.
  const std::string text = " <two> \"lines\"\n& é ";

  preferences::setInt("count", 1);
  preferences::setInt("count", -7);
  preferences::setBool("seen", true);
  preferences::setString("a key", text);

  EXPECT_EQ(preferences::getInt("count"), -7);
  EXPECT_TRUE(preferences::getBool("seen"));
  EXPECT_EQ(preferences::getString("a key"), text);
  EXPECT_FALSE(preferences::getBool("never set"));
  EXPECT_EQ(preferences::getString("never set"), "");
}
