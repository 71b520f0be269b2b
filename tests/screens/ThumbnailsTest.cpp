/*
 * Follows a collection's thumbnails from the server's archive to the tiles, through success,
 * failure and retry. Opening a collection shows spinners while one archive is fetched; then the
 * pictures appear and the database records them, or the tiles get retry marks and a message is
 * shown. The tests steer this from the server's replies, the files in the data folder and the rows
 * in the database, and read the result from the screen, the recorded rows and the paths the server
 * was asked for.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/net/Http.h"
#include "engine/system/Files.h"
#include "online/ServerAddresses.h"
#include "screens/ThumbnailView.h"
#include "support/Database.h"
#include "support/HttpServer.h"
#include "support/LibraryScreens.h"
#include "support/NoRoom.h"
#include "support/OptionsScreen.h"
#include "support/Zip.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

// Both texts are looked up on the screen, so they must match the game's wording exactly.
constexpr char kCannotDownload[] = "The pictures could not be downloaded. Check your connection and try again.";
constexpr char kCannotStore[] = "The pictures could not be stored. Your device may be out of space.";

// The first collection has five pictures.
class Thumbnails : public testing::Test {
 protected:
  Thumbnails() {
    serveContent();
    ServerAddresses::pointAllAt(server.url() + "/");
  }

  void serveContent() { server.serveFolder(buildFolder() + "content/"); }

  void open(int collection = 1) {
    // The event names the collection that the screen is to list, so it goes before the switch.
    fireEvent(EventSwitchSubLevel(1, "Landscapes", collection, 1, 0, 5, "By the Water", ""));
    player.views().switchView(kViewChildlevel);
  }

  void download() {
    open();
    waitForThumbnails(player);
  }

  std::size_t spinners() const { return player.images("LoadProgress.png").size(); }
  std::size_t marks() const { return player.images("ThumbnailRetry.png").size(); }

  void removeThumbnails() const {
    // The rows in the database stay as they are, so the game still has these pictures on record.
    for (int index = 0; index < 5; ++index) files::remove(player.dataFolder() + thumbnail(index));
  }

  // That the spinners end soon, each tile with a mark or a thumbnail, and that what is told is told once: null for
  // nothing.
  void expectGivenUpOnce(const char* told) {
    player.waitUntil([&] { return spinners() == 0; }, 3);
    // When something is told, the five tiles have five marks and no thumbnails. When nothing is,
    // there are no marks, and the first and last thumbnails make 2.
    EXPECT_EQ(marks() + player.images(thumbnail(0)).size() + player.images(thumbnail(4)).size(), told ? 5u : 2u);
    int shown = 0;
    bool wasOnShow = false;
    // Watches every frame for 12 seconds and counts each time a message appears, not the frames it
    // stays, so that a second telling is caught.
    for (float waited = 0; waited < 12; waited += Player::kFrame) {
      const bool onShow = player.sees(kCannotDownload) || player.sees(kCannotStore);
      shown += onShow && !wasOnShow;
      EXPECT_TRUE(!onShow || player.sees(told ? told : "")) << "told the wrong thing";
      wasOnShow = onShow;
      player.step();
    }
    EXPECT_EQ(shown, told ? 1 : 0);
  }
  static std::string thumbnail(int index) { return Picture{.index = index}.record().fetchURL; }
  // A picture counts as recorded once its Icon holds the same path as its FetchURL. The count
  // comes back as text.
  static std::string recorded() { return sql("SELECT count(*) FROM Childlevel WHERE Icon = FetchURL"); }

  Player player{{.serveContent = false}};
  HttpServer server;
};

TEST_F(Thumbnails, ArriveInOneArchiveAndAreNotAskedForAgain) {
  open();
  EXPECT_EQ(spinners(), 5u);
  waitForThumbnails(player);
  // Leaves time for a second request, which the exact list of paths below would show.
  player.wait(2);

  EXPECT_THAT(server.paths(), ElementsAre("/data/landscapes/by-the-water/msd/by-the-water.zip"));
  EXPECT_EQ(recorded(), "5");
  EXPECT_EQ(player.images("PriceInd.png").size(), 5u) << "a tile that is placed twice keeps one price tag";
  EXPECT_EQ(player.images(thumbnail(4)).size(), 1u);
  EXPECT_THAT(player.log(), testing::Contains(testing::EndsWith(
                                "In ChildlevelView::OnScheduleUpdateChildImage() method loc 4 loadDataIndex=4")));

  open();
  // The pictures are on the device now and appear one every 0.2 seconds. Starting 0.05 seconds in
  // puts the samples between two of them: 5 spinners at 0.05, 4 at 0.25, and none at 1.05.
  player.wait(0.05f);
  for (std::size_t left = 5; left > 0; --left) {
    EXPECT_EQ(spinners(), left);
    player.wait(0.2f);
  }
  EXPECT_EQ(spinners(), 0u);
  EXPECT_EQ(server.paths().size(), 1u);
}

TEST_F(Thumbnails, ThatHaveGoneFromTheDeviceComeBack) {
  download();
  removeThumbnails();
  std::atomic<bool> answer = false;
  // The recorded path starts with a slash, so the folder is given without one.
  const std::string archive = *files::read(buildFolder() + "content" + server.paths().at(0));
  server.handle([&](const HttpRequest&) {
    // Holds the server's thread here, and with it the reply, until the test sets the flag.
    answer.wait(false);
    return HttpReply{.body = archive};
  });

  open();
  // The spinners must stay while the archive is on its way, though the database already has the
  // pictures on record.
  player.wait(3);
  EXPECT_EQ(spinners(), 5u);
  // The flag changes before the notification, because a woken wait looks at the value again and
  // sleeps on if it is still false.
  answer = true;
  answer.notify_all();

  waitForThumbnails(player);
}

TEST_F(Thumbnails, AnArchiveThatCannotBeHadEndsTheSpinnersAndIsToldOnceAndATapAsksAgain) {
  const std::string archive = zipOf({{"a.jpg", std::string(1000, 'a')}});
  const struct {
    const char* what;
    HttpReply reply;
    const char* told;
  } cases[] = {
      {"a server error", {.status = 500}, kCannotDownload},
      {"a refusal", {.status = 400}, kCannotDownload},
      {"an answer cut off", {.body = archive, .delivery = HttpReply::Delivery::kCutOff}, kCannotDownload},
      {"a damaged archive", {.body = archive.substr(0, 600)}, kCannotStore},
  };
  for (const auto& [what, reply, told] : cases) {
    SCOPED_TRACE(what);
    // A script repeats its last reply, so further attempts in this round meet the same failure.
    server.script({reply});
    const std::size_t asked = server.paths().size();
    open();
    expectGivenUpOnce(told);
    const std::size_t askedOnOpening = server.paths().size();
    // Asks only for more requests than before, so the number of attempts is left open.
    EXPECT_GT(askedOnOpening, asked);

    player.tap(tiles(player)[1].get());
    // A tap on a marked tile fetches again and does not open the puzzle.
    EXPECT_EQ(player.screen(), kViewChildlevel);
    expectGivenUpOnce(told);
    EXPECT_GT(server.paths().size(), askedOnOpening);
    EXPECT_EQ(recorded(), "0");
    player.tapImage("BackButton.png");
    EXPECT_EQ(player.screen(), kViewSublevel);
  }

  serveContent();
  open();
  expectGivenUpOnce(nullptr);
}

TEST_F(Thumbnails, NoServerAServerThatStaysSilentAndNoNetworkAreToldAlike) {
  ServerAddresses::pointAllAt("http://127.0.0.1:1/");
  open();
  expectGivenUpOnce(kCannotDownload);

  ServerAddresses::pointAllAt(server.url() + "/");
  // One tap is enough for all five tiles, since they come in the same archive.
  player.tap(tiles(player)[4].get());
  waitForThumbnails(player);
  EXPECT_EQ(recorded(), "5");
  EXPECT_EQ(marks(), 0u);

  removeThumbnails();
  server.script({{.delivery = HttpReply::Delivery::kSilence}});
  open();
  for (int tap = 0; tap < 2; ++tap) {
    if (tap > 0) player.tap(tiles(player)[2].get());
    // The spinners must still turn 2 seconds before the patience ends, and the check after this
    // allows 3 more, so they have to stop within a second of the limit.
    player.wait(ThumbnailView::kArchivePatience - 2);
    EXPECT_EQ(spinners(), 5u);
    EXPECT_EQ(marks(), 0u);
    expectGivenUpOnce(kCannotDownload);
  }

  http::setOffline(true);
  // The server answers properly again, so that only the missing network stands in the way. The
  // unchanged number of requests shows that nothing was sent.
  serveContent();
  const std::size_t asked = server.paths().size();
  open();
  expectGivenUpOnce(kCannotDownload);
  EXPECT_EQ(server.paths().size(), asked);
  http::setOffline(false);
  player.tap(tiles(player)[0].get());
  waitForThumbnails(player);
  EXPECT_EQ(marks(), 0u);
}

TEST_F(Thumbnails, NoRoomForTheArchiveIsToldAndTheNextVisitAsksAgain) {
  {
    // The shortage lasts as long as this object, so the end of the block makes room for the second
    // visit.
    const NoRoomPast full(1000);
    open();
    expectGivenUpOnce(kCannotStore);
    EXPECT_EQ(recorded(), "0");
  }
  open();
  waitForThumbnails(player);
  EXPECT_EQ(recorded(), "5");
  EXPECT_EQ(marks(), 0u);
}

TEST_F(Thumbnails, AnArchiveThatArrivesAfterLeavingIsStillRecorded) {
  open();
  // Without this wait the player could leave before the request has begun.
  player.waitUntil([] { return http::isBusy(); });
  player.pressBack();
  player.waitForDownloads();

  EXPECT_EQ(recorded(), "5");
}

TEST_F(Thumbnails, UnreadablePicturesAndOddStarsLeaveATileThatWorks) {
  download();
  // The file is still there and on record but cannot be decoded, unlike one that has been removed.
  files::write(player.dataFolder() + thumbnail(0), "not a picture");
  sql("UPDATE Childlevel SET StarsWon = CASE Childlevelid WHEN 1 THEN 9 WHEN 2 THEN -4 WHEN 3 THEN 2 ELSE 0 END");

  download();
  EXPECT_FALSE(player.image(thumbnail(0)));
  // The stars shown are held between 0 and 3: 9 gives 3, -4 gives 0 and 2 stays 2, which makes 5.
  EXPECT_EQ(player.images("StarFilledHolder.png").size(), 5u);
  tapTile(player, 0);
  EXPECT_EQ(player.screen(), kViewGameOptions);

  // An icon without a file must not keep its tile from opening either.
  sql("UPDATE Level SET Icon = 'missing.jpg'");
  fireEvent(EventFBLoginUpdatesAvailable());
  player.pressBack();
  tapTile(player, "Garden");
  EXPECT_EQ(player.screen(), kViewSublevel);
}

TEST_F(Thumbnails, MyPuzzlesFetchesOneCollectionAVisitAndOpensTilesThatStillSpin) {
  // Pictures 1 and 6 lie in different collections, as the first holds only five, so two archives
  // are needed.
  sql("UPDATE PuzzleData SET CurrentPlayMode = 1, Percent = 45 WHERE PuzzleType = 4 AND Childlevelid IN (1, 6)");
  player.tapImage("MyPuzzleDown.png");
  player.waitUntil([&] { return player.sees("45 %"); });
  // Leaves time for a second archive to be asked for, which must not happen during this visit.
  player.wait(2);
  EXPECT_EQ(spinners(), 1u);
  EXPECT_EQ(server.paths().size(), 1u);

  player.tap(tiles(player).at(1).get());
  EXPECT_EQ(player.screen(), kViewGameOptions);

  // The next visit fetches the archive that is still lacking.
  player.views().switchView(kViewLaunch);
  waitForThumbnails(player);
}

TEST_F(Thumbnails, ABalanceChangeRebuildsMyPuzzlesWhileItIsHidden) {
  sql("UPDATE PuzzleData SET CurrentPlayMode = 1 WHERE PuzzleType = 4 AND Childlevelid = 1");

  fireEvent(EventEconomyChanged(kReasonDailyReward, "", ""));
  // The hidden screen is rebuilt with its one tile and fetches that tile's archive, which shows in
  // the database while the player stays on the level screen.
  player.waitUntil([] { return recorded() == "5"; });
  EXPECT_EQ(player.screen(), kViewLevel);

  // With no puzzle in play any more, the visit has to clear the tile that was built before.
  sql("UPDATE PuzzleData SET CurrentPlayMode = 0");
  player.tapImage("MyPuzzleDown.png");
  EXPECT_EQ(player.screen(), kViewLaunch);
  EXPECT_THAT(tiles(player), testing::IsEmpty()) << "nothing is left of the grid that was built unseen";
}

}  // namespace
