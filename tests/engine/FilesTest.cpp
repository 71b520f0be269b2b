/*
 * Checks how names are looked up in folders and that a failed write keeps the old content.
 */
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "support/Folders.h"

namespace files = engine::files;

TEST(Files, ANameIsFoundInTheFirstSearchFolderThatHasIt) {
  const support::TemporaryFolder assets;
  // Each file holds its own name, so what is read tells where it was found. "d" shows that the
  // asset folder itself comes after the search folders.
  for (const char* name : {"common/a", "hd/a", "hd/b", "sd/c", "b", "d"}) files::write(assets.path() + name, name);
  files::setAssetFolder(assets.path());
  files::setSearchFolders({"common", "hd"});

  EXPECT_EQ(files::read("a"), "common/a");
  EXPECT_EQ(files::read("b"), "hd/b");
  EXPECT_EQ(files::read("c"), std::nullopt);
  EXPECT_EQ(files::read("d"), "d");
  EXPECT_EQ(files::read(assets.path() + "sd/c"), "sd/c");
  EXPECT_FALSE(files::exists("hd"));
  EXPECT_FALSE(files::exists(""));
}

TEST(Files, AWriteThatFailsLeavesTheOldFile) {
  const support::TemporaryFolder folder;
  const std::string path = folder.path() + "picture";
  ASSERT_TRUE(files::write(path, "old"));
  // A folder in the place of the ".part" file makes the write fail.
  files::createFolder(path + ".part");

  EXPECT_FALSE(files::write(path, "new"));
  EXPECT_EQ(files::read(path), "old");
}
