/*
 * Runs the three rules that derive an archive's path from a thumbnail's through one table, where
 * an empty answer means that the path fits no archive.
 */
#include <gtest/gtest.h>

#include "screens/ArchivePath.h"

// A collection's archive repeats the folders after the first: A/B/D/x.jpg gives A/B/D/ followed by
// B/D.zip. The rule for pictures repeats only the last, giving A/B/D/D.zip.
TEST(ArchivePath, FollowsFromTheThumbnailsPath) {
  const struct {
    ArchiveRule rule;
    const char* thumbnail;
    const char* archive;
  } cases[] = {
      {archiveOfCollections, "A/B/x.jpg", "A/B/B.zip"},
      {archiveOfCollections, "A/B/D/x.jpg", "A/B/D/B/D.zip"},
      {archiveOfCollections, "A/x.jpg", "A/x.jpg.zip"},
      {archiveOfCollections, "A//x.jpg", ""},
      {archiveOfCollections, "A/", ""},
      {archiveOfCollections, "x.jpg", ""},
      {archiveOfMonths, "data/DP/2021/x.jpg", "data/DP/2021/2021.zip"},
      {archiveOfMonths, "DP/x.jpg", "DP/x.jpg.zip"},
      {archiveOfMonths, "A/B/x.jpg", ""},
      {archiveOfPictures, "A/B/D/x.jpg", "A/B/D/D.zip"},
      {archiveOfPictures, "A//x.jpg", ""},
      {archiveOfPictures, "B/x.jpg", ""},
      {archiveOfPictures, "", ""},
  };
  for (const auto& [rule, thumbnail, archive] : cases) EXPECT_EQ(rule(thumbnail), archive) << thumbnail;
}
