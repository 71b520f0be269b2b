/*
 * Checks that a log file holds only whole lines when the disk fills up, and that it tells how many
 * are missing once writing works again.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "support/Folders.h"
#include "support/NoRoom.h"

namespace {

TEST(Log, LeavesOutWhatCannotBeWrittenWholeAndGoesOnWhenThereIsRoomAgain) {
  const support::TemporaryFolder folder;
  const std::string path = folder.path() + "game.log";
  ASSERT_TRUE(engine::openLog(path));
  const std::string longLine(200, 'x');

  engine::log("first");
  {
    // With "first" taking 6 bytes, a part of the long line would fit. It must not stay in the
    // file; the next line that succeeds is preceded by the count, which then starts afresh.
    const support::NoRoomPast full(100);
    engine::log("%s", longLine.c_str());  // would be cut short at 100 bytes
    engine::log("%s", longLine.c_str());
  }
  engine::log("%s", longLine.c_str());
  {
    const support::NoRoomPast full(0);
    engine::log("refused outright");
  }
  engine::log("last");

  const std::string expected =
      "first\n(lines that could not be written: 2)\n" + longLine + "\n(lines that could not be written: 1)\nlast\n";
  EXPECT_EQ(engine::files::read(path), expected);
}

}  // namespace
