/*
 * Checks the packaged puzzle database row by row, then checks that the images those rows name can
 * be found and have the right size. The base fixture opens the database on a temporary device
 * folder, and its helpers walk from level to sublevel to picture, checking counts on the way. The
 * derived fixture makes the same walk in its constructor and collects icon, picture and thumbnail
 * paths into sets. Its single test then looks icons up on the search path and fetches the rest
 * from a local content server.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <opencv2/imgcodecs.hpp>
#include <set>

#include "art/SearchPaths.h"
#include "core/services/ExtractFilesManager.h"
#include "database/LocalDBManager.h"
#include "engine/net/Http.h"
#include "engine/system/Files.h"
#include "screens/ArchivePath.h"
#include "support/HttpServer.h"
#include "support/Jvm.h"

namespace files = engine::files;

namespace {

// The rows of the packaged database, as a new player's screens read them.
class Catalogue : public testing::Test {
 protected:
  // Both folders are set before Initialize, so the database is opened against the built assets and
  // a writable folder that is new for each test.
  Catalogue() {
    files::setAssetFolder(support::buildFolder() + "assets/");
    files::setWritableFolder(device.path());
    EXPECT_TRUE(db.Initialize());
  }

  std::vector<_LevelData> levels(bool daily) {
    std::vector<_LevelData> rows;
    EXPECT_TRUE(db.getLevelData(rows, daily));
    return rows;
  }

  // The getter's result is not used here, so a failed query shows itself as an empty list, which
  // no level may have.
  std::vector<_SublevelData> sublevels(const _LevelData& level, bool daily) {
    std::vector<_SublevelData> rows;
    db.getSublevelData(level.levelId, rows, daily);
    EXPECT_FALSE(rows.empty()) << level.name;
    return rows;
  }

  // The number of rows found must equal the childCount stored in the parent row. std::ssize gives
  // a signed size, so the comparison does not mix signed and unsigned numbers.
  std::vector<_ChildlevelData> pictures(const _SublevelData& sublevel, bool daily) {
    std::vector<_ChildlevelData> rows;
    db.getChildlevelData(sublevel.sublevelId, rows, daily);
    EXPECT_EQ(std::ssize(rows), sublevel.childCount) << sublevel.name;
    return rows;
  }

  // Each picture needs a state for every grid size, all zero at the start. The three outputs begin
  // at -1, so a lookup that writes nothing fails instead of passing as zero.
  void expectGameRows(const _ChildlevelData& picture, bool daily) {
    for (const _enumPuzzlePieceCount size : kGridSizes) {
      int rotated = -1, normal = -1, mode = -1;
      db.getCurrentPlayMode(size, picture.childlevelId, rotated, normal, mode, daily);
      EXPECT_TRUE(rotated == 0 && normal == 0 && mode == 0) << picture.name << " at " << size;
    }
  }

  const support::TemporaryFolder device;
  LocalDBManager& db = *LocalDBManager::getInstance();
};

// In each category the first collection is bought and costs nothing, while every later one is
// unbought and has a price. Twice the price must fit in the starting coins, so with 100 coins no
// collection could cost more than 50.
TEST_F(Catalogue, EachCategoryStartsFreeAndTheFirstCoinsBuyAFewCollections) {
  _UserDetails player;
  ASSERT_TRUE(db.getUserDetails(player));

  for (const _LevelData& category : levels(false)) {
    bool first = true;
    for (const _SublevelData& collection : sublevels(category, false)) {
      EXPECT_EQ(collection.bought, first) << collection.name;
      EXPECT_EQ(collection.cost == 0, first) << collection.name;
      EXPECT_LE(2 * collection.cost, player.coins) << collection.name;
      for (const _ChildlevelData& picture : pictures(collection, false)) expectGameRows(picture, false);
      first = false;
    }
  }
}

// The rows carry no gaps, so ids follow from the date alone. For 1 February 2022, 396 days have
// passed since the first day, which gives picture id 397, month id 12 * 1 + 2 = 14 and year id 2.
TEST_F(Catalogue, EveryDayOfTenYearsHasItsPuzzleAndNoMonthRepeatsOne) {
  using namespace std::chrono;
  constexpr sys_days kFirstDay = 2021y / January / 1;

  sys_days today = kFirstDay;
  for (const _LevelData& yearRow : levels(true)) {
    for (const _SublevelData& monthRow : sublevels(yearRow, true)) {
      // The set is new for each month, so a picture may come back in another month but not within
      // the same one.
      std::set<std::string> seen;
      for (const _ChildlevelData& dayRow : pictures(monthRow, true)) {
        const year_month_day date = today;
        const int yearsPassed = (date.year() - 2021y).count();
        // Assertions that stop the test are used for ids and names, because after one missing or
        // extra day every later row would be compared with the wrong date.
        ASSERT_EQ(dayRow.childlevelId, (today - kFirstDay).count() + 1);
        ASSERT_EQ(monthRow.sublevelId, 12 * yearsPassed + static_cast<int>(unsigned(date.month())));
        ASSERT_EQ(yearRow.levelId, yearsPassed + 1);
        ASSERT_EQ(yearRow.name, std::to_string(int(date.year())));
        ASSERT_EQ(dayRow.name, std::to_string(unsigned(date.day())) + " " + monthRow.name);
        ASSERT_FALSE(yearRow.unlocked || monthRow.unlocked || dayRow.unlocked);
        EXPECT_TRUE(seen.insert(dayRow.imageURL).second) << dayRow.name << " " << yearRow.name;
        expectGameRows(dayRow, true);
        today += days{1};
      }
    }
  }
  // The loops advance the date only once for each row, so this catches a catalogue that ends early
  // or runs past 31 December 2030.
  EXPECT_EQ(today, sys_days{2031y / January / 1});
}

TEST_F(Catalogue, HoldsTenYearsOfGiftsAndTheRowsThatTheGameOnlyUpdates) {
  // Ten years of 365 days plus the leap days of 2024 and 2028.
  constexpr int kDaysInTenYears = 3652;
  std::set<int> types;
  for (int day = 1; day <= kDaysInTenYears; ++day) {
    std::vector<_DailyRewards> gifts;
    ASSERT_TRUE(db.getGrantRewards(day, gifts) && db.getAvailableDailyPuzzleRewards(day, gifts)) << day;
    for (const _DailyRewards& gift : gifts) {
      ASSERT_GT(gift.quantity, 0) << day;
      types.insert(gift.type);
    }
  }
  // A set iterates in ascending order, so this also relies on kHints having a lower value than
  // kCoins.
  EXPECT_THAT(types, testing::ElementsAre(_DailyRewards::kHints, _DailyRewards::kCoins));

  std::vector<_DailyRewards> lastGifts;
  // The last date asked for by day, month and year must lead to the same id as the last day
  // number, which ties the two ways of counting together.
  ASSERT_TRUE(db.getGrantDailyPuzzleRewards(31, 12, 2030, lastGifts));
  EXPECT_EQ(lastGifts[0].id, kDaysInTenYears);

  std::string adNetworks, rating;
  db.getProperties(1, 1, adNetworks, 2, rating);
  EXPECT_EQ(adNetworks, "0000000000");
  EXPECT_EQ(rating, "0");
  // The same variables serve several getters because only the success of each call matters here,
  // not the values read.
  int first = 0, second = 0, third = 0;
  std::vector<_BadgeData> badges;
  EXPECT_TRUE(db.getCurrentLevelSublevel(first, second, third));
  EXPECT_TRUE(db.getLastInviteAction(first));
  EXPECT_TRUE(db.getSurfaceData(kSurfaceSocialConnect, first, second));
  EXPECT_TRUE(db.getAllBadgeData(badges));
  EXPECT_NE(db.getDBVersion(), "");
}

class ServedCatalogue : public Catalogue {
 protected:
  // The members are already built when this body runs, so the sets can be filled and the database
  // is open through the base fixture.
  ServedCatalogue() {
    for (const bool daily : {false, true}) {
      for (const _LevelData& level : levels(daily)) addLevel(level, daily);
    }
  }

  // Adds one screen for the level's collections and one for the pictures of each collection. The
  // archive rule for collections depends on whether they are months of daily puzzles, while
  // pictures use one rule for both kinds.
  void addLevel(const _LevelData& level, bool daily) {
    icons.insert(level.icon);
    const auto collections = sublevels(level, daily);
    addScreen(collections, daily ? archiveOfMonths : archiveOfCollections);
    for (const _SublevelData& collection : collections) {
      const auto rows = pictures(collection, daily);
      addScreen(rows, archiveOfPictures);
      for (const _ChildlevelData& picture : rows) {
        EXPECT_EQ(picture.image, picture.imageURL);
        fullSize.insert(picture.imageURL);
      }
    }
  }

  // A screen fetches one archive, found from its first row.
  template <class Row>
  void addScreen(const std::vector<Row>& rows, ArchiveRule archiveOf) {
    // Every row's thumbnail is filed under the archive of the first row, so a thumbnail packed
    // elsewhere is later reported as missing. Screens that lead to the same archive share one
    // entry, and it is fetched once for each resolution.
    for (const Row& row : rows) {
      EXPECT_EQ(row.icon, "") << "a screen waits only for the thumbnails of rows without an icon";
      thumbnailsByArchive[archiveOf(rows.at(0).fetchURL)].insert(row.fetchURL);
    }
  }

  // Fetches one file from the local server and writes it to the given path. The callback holds
  // references to the parameters, so the requests must be finished before this returns, and
  // callers read the file straight afterwards.
  void download(const std::string& remotePath, const std::string& localPath) {
    EXPECT_TRUE(remotePath.starts_with("data/")) << "no mirror would be asked for " << remotePath;
    engine::http::send({.url = jvm.contentUrl() + remotePath}, [&](engine::http::Response& response) {
      EXPECT_EQ(response.status, 200u) << remotePath;
      files::write(localPath, {response.body.data(), response.body.size()});
    });
    support::finishRequests();
  }

  // An image that cannot be decoded has size 0 by 0, which is square but fails the least side, so
  // missing and broken files are caught too.
  static void expectSquare(const std::string& file, int leastSide, int greatestSide) {
    const cv::Size size = cv::imread(file, cv::IMREAD_GRAYSCALE).size();
    EXPECT_TRUE(size.width == size.height && size.width >= leastSide && size.width <= greatestSide) << file << size;
  }

  std::set<std::string> icons, fullSize;
  std::map<std::string, std::set<std::string>> thumbnailsByArchive;
  const support::Jvm jvm{{.contentFolder = support::buildFolder() + "content"}};
};

TEST_F(ServedCatalogue, EveryIconPictureAndThumbnailIsThereForEveryResolution) {
  constexpr int kPictureSide = 1200, kSmallestTile = 200;

  // Icons come with the package, so they are looked up through the search folders of each set and
  // not downloaded.
  for (const auto& folders : kSearchPaths) {
    files::setSearchFolders(folders);
    for (const std::string& icon : icons) {
      ASSERT_TRUE(files::exists(icon)) << icon << " in " << folders.back();
      expectSquare(files::resolve(icon), kSmallestTile, kPictureSide);
    }
  }
  for (const std::string& picture : fullSize) {
    download(picture, device.path() + picture);
    expectSquare(device.path() + picture, kPictureSide, kPictureSide);
  }
  for (const char* resolution : {"/hd", "/ssd", "/msd"}) {
    for (const auto& [archive, thumbnails] : thumbnailsByArchive) {
      // A new folder for each archive keeps a thumbnail unpacked from an earlier one from hiding
      // its absence in this one.
      const support::TemporaryFolder emptyDevice;
      const std::string saved = emptyDevice.path() + archive;
      // The resolution goes in before the last slash of the remote path only: "a/b.zip" is fetched
      // as "a/hd/b.zip" but saved as "a/b.zip". The unpacked thumbnails therefore have the same
      // paths at every resolution.
      download(std::string(archive).insert(archive.rfind('/'), resolution), saved);
      ASSERT_TRUE(ExtractFilesManager::UnzipFiles(saved, files::folderOf(saved))) << archive << resolution;
      for (const std::string& each : thumbnails) expectSquare(emptyDevice.path() + each, kSmallestTile, kPictureSide);
    }
  }
}

}  // namespace
