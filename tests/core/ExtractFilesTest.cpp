/*
 * Unpacks small archives built in memory and compares the files left on disk with what is
 * expected. Each test has its own temporary root, with the archive beside the output folder.
 * Listing the whole root, not only the output folder, also reveals files that land outside the
 * output folder but within the root.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/services/ExtractFilesManager.h"
#include "engine/system/Files.h"
#include "support/Folders.h"
#include "support/NoRoom.h"
#include "support/Zip.h"

using support::zipOf;
using testing::UnorderedElementsAre;
namespace files = engine::files;

namespace {

class Unpacking : public testing::Test {
 protected:
  bool unpack(const std::string& bytes) {
    files::write(archive, bytes);
    return ExtractFilesManager::UnzipFiles(archive, folder);
  }

  // Returns paths relative to the root and skips folders and the archive itself, so an empty
  // folder has to be checked separately.
  std::vector<std::string> filesOnDisk() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
      if (entry.is_regular_file() && entry.path() != archive)
        names.push_back(entry.path().string().substr(root.path().size()));
    }
    return names;
  }

  const support::TemporaryFolder root;
  const std::string archive = root.path() + "archive.zip";
  const std::string folder = root.path() + "out/";
};

TEST_F(Unpacking, CreatesFoldersAndReplacesFiles) {
  EXPECT_TRUE(unpack(zipOf({})));
  EXPECT_THAT(filesOnDisk(), UnorderedElementsAre());

  // The long text must come back whole, including the 18 characters after the first 512,000.
  const std::string large = std::string(512'000, 'x') + "and a second chunk";
  files::write(folder + "old", "a longer, older text");
  // The entry "a/" comes after a file inside that folder, so a folder that already exists must be
  // accepted. "old" shrinks, so any remains of the longer text would show. Dots within a longer
  // name are allowed.
  EXPECT_TRUE(unpack(zipOf({{"a/b/c.png", large}, {"a/"}, {"empty/"}, {"old", "new"}, {"..dots..", ""}})));

  EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("out/a/b/c.png", "out/old", "out/..dots.."));
  EXPECT_TRUE(files::read(folder + "a/b/c.png") == large);
  EXPECT_EQ(files::read(folder + "old"), "new");
  EXPECT_TRUE(files::isFolder(folder + "empty"));
}

// Entries before the bad name stay on disk and those after it are not written. The longest
// accepted name has 201 + 201 + 109 = 511 characters, and one more is refused. Even "a/..", which
// does not leave the folder, is refused.
TEST_F(Unpacking, StopsAtANameThatEscapesOrIsTooLong) {
  const std::string part = std::string(200, 'n') + "/";
  const std::string longest = part + part + std::string(109, 'n');
  for (const std::string& name : std::vector<std::string>{"../up", "a/../../up", "a/..", root.path() + "absolute", "",
                                                          std::string("a\0b", 3), longest + "n"}) {
    EXPECT_FALSE(unpack(zipOf({{"before", "1"}, {name, "2"}, {"after", "3"}}))) << name;
    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("out/before")) << name;
  }
  EXPECT_TRUE(unpack(zipOf({{longest, "fits"}})));
}

TEST_F(Unpacking, ADamagedArchiveFailsAndLeavesNoDamagedFile) {
  std::string bytes = zipOf({{"sound", "first"}, {"damaged", "second"}});
  // No archive has been written yet, so this covers a missing file.
  EXPECT_FALSE(ExtractFilesManager::UnzipFiles(archive, folder));
  for (std::size_t length = 0; length < bytes.size() - 2; length += 7) {
    EXPECT_FALSE(unpack(bytes.substr(0, length))) << length;
  }

  // The entry's text can be found in the archive as it is, and changing one letter makes it
  // disagree with the stored checksum. The entry before it stays, while the damaged one must not
  // be left behind.
  bytes[bytes.find("second")] = 'S';
  EXPECT_FALSE(unpack(bytes));
  EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("out/sound"));
}

TEST_F(Unpacking, AFullDiskIsAFailure) {
  // The archive is written before the limit applies, so only unpacking the 500-byte picture can
  // hit it.
  files::write(archive, zipOf({{"picture", std::string(500, 'x')}}));
  bool unpacked = false;
  {
    // The limit ends with this block, so the checks below run without it. A partly written picture
    // must have been removed.
    const support::NoRoomPast full(100);
    unpacked = ExtractFilesManager::UnzipFiles(archive, folder);
  }

  EXPECT_FALSE(unpacked);
  EXPECT_THAT(filesOnDisk(), UnorderedElementsAre());
}

}  // namespace
