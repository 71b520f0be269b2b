/*
 * Opens the options of a picture, picks a grid and a mode, and follows Start until the game is
 * announced or the attempt fails. Start has to have the picture's file, cut it, record the game in
 * the database and then fire the event that the tests collect in games. The first fixture puts the
 * picture on the device. The second leaves it out and has a local server answer, so that Start
 * must download it first. Failures have to end the wait and leave Start usable.
 */
#include <gmock/gmock.h>

#include <opencv2/imgcodecs.hpp>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Files.h"
#include "engine/widgets/Switch.h"
#include "generation/GameOptionsView.h"
#include "generation/GeneratePuzzleHelper.h"
#include "online/ServerAddresses.h"
#include "support/Database.h"
#include "support/Heard.h"
#include "support/HttpServer.h"
#include "support/Player.h"

namespace {

using support::HttpReply;
using support::Picture;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace files = engine::files;

constexpr char kNoInternetToast[] = "Internet Connection";
constexpr char kNotSavedToast[] = "Not Saved";
constexpr char kClick[] = "effect sounds/sfx/click.mp3";

LocalDBManager& database() { return *LocalDBManager::getInstance(); }
GlobalSettingManager& settings() { return *GlobalSettingManager::getInstance(); }

// The number of the next pattern is kept in the user's arrows.
int storedPatternIndex() {
  _UserDetails details;
  database().getUserDetails(details);
  return details.arrows;
}

void storePatternIndex(int index) {
  database().setUserArrows(index);
  // Initializing again makes the helper work from the number just stored.
  GeneratePuzzleHelper::getInstance()->Initialize();
}

// Without a saved game the state keeps its defaults, so its puzzleId is kNoPuzzleId.
_PuzzleGameState savedGame(const Picture& picture = {}) {
  _PuzzleGameState state;
  database().isExistingGamePresent(picture.record().childlevelId, state, picture.daily);
  return state;
}

// Records a started game without the screen. It leaves the stored pattern number alone, so the
// next new game still takes that one.
int saveGame(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode, int pattern) {
  int puzzleId = kNoPuzzleId;
  database().markPuzzleStarted(Picture().record().childlevelId, size, mode, pattern, puzzleId, false);
  return puzzleId;
}

void completeGame(_enumPuzzlePieceCount size) {
  const int puzzleId = saveGame(size, kPlayModeNormal, 0);
  database().markPuzzleCompleted(Picture().record().childlevelId, puzzleId, size, true, false, false);
}

// Cutting the same side and pattern again gives the same map, so an equal map shows which side and
// pattern the screen used. The textures must fill side columns of side pieces each.
void expectCut(int side, int pattern) {
  PieceMap map;
  PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, side, pattern);
  EXPECT_EQ(settings().GetCurrentPuzzleMap(), map);
  ASSERT_EQ(settings().GetPuzzleColorTextureMap().size(), side);
  for (const auto& [column, textures] : settings().GetPuzzleColorTextureMap()) EXPECT_EQ(textures.size(), side);
}

class OptionsScreen : public testing::Test {
 protected:
  void open(const Picture& picture = {}) {
    support::putOnDevice(player, picture);
    support::openOptions(player, picture);
  }

  const EventSublevelChanged& awaitGame() {
    player.waitUntil([&] { return !games.empty(); });
    return games.back();
  }

  const EventSublevelChanged& start() {
    player.tapText("Start");
    return awaitGame();
  }

  std::string fileOf(const Picture& picture = {}) const { return player.dataFolder() + picture.record().imageURL; }
  GameOptionsView& view() const { return player.view<GameOptionsView>(kViewGameOptions); }

  support::Player player;
  support::Heard<EventSublevelChanged> games;
};

TEST_F(OptionsScreen, ShowsTheRewardOfTheChoiceAndWhetherItWasEarnedBefore) {
  completeGame(kGrid10x10);
  open();
  const struct {
    int side;
    bool rotation;
    const char* coins;
    // The count of stars depends on the grid, while rotation doubles the coins: side 10 gives 20
    // without it and 40 with it. Only that side without rotation is done, as the finished game was
    // played in the normal mode.
    std::size_t stars;
    bool done;
  } choices[] = {{4, false, "+5", 1, false},  {8, true, "+30", 1, false},   {10, false, "+20", 2, true},
                 {10, true, "+40", 2, false}, {12, false, "+30", 2, false}, {20, true, "+100", 3, false}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.side);
    support::choose(player, choice.side, choice.rotation);
    EXPECT_THAT(player.texts(), Contains(choice.coins));
    EXPECT_EQ(player.images("StarFilledHolder.png").size(), choice.stars);
    EXPECT_EQ(player.image("LevelDoneCheck.png") != nullptr, choice.done);
  }
}

TEST_F(OptionsScreen, AnotherPictureReplacesTheLastAndSilentlyResetsTheChoice) {
  open();
  support::choose(player, 6, true);
  // A choice made by the player clicks; the reset for the next picture must not.
  EXPECT_THAT(player.takeSounds(), Contains(kClick));

  player.views().switchView(kViewFTUELaunch);
  open({.index = 1});
  EXPECT_THAT(player.takeSounds(), Not(Contains(kClick)));
  // +5 is the reward of side 4 without rotation, so the 6 with rotation chosen before is gone.
  EXPECT_TRUE(player.sees("+5"));
  EXPECT_TRUE(player.image(Picture{.index = 1}.record().imageURL));
  EXPECT_FALSE(player.image(Picture().record().imageURL));

  // Opened without being put on the device first, this picture has no file to show.
  support::openOptions(player, {.index = 2});
  EXPECT_FALSE(player.image("ImagetoSolve.png")->child(GameOptionsView::kTagPicture)) << "it has no preview";
}

TEST_F(OptionsScreen, BackLeadsToThePicturesCollection) {
  support::Heard<EventSwitchSubLevel> regular;
  support::Heard<EventSwitchDPSubLevel> daily;
  open({.collection = 2});
  player.tapImage("BackButton.png");
  EXPECT_EQ(player.screen(), kViewChildlevel);
  open({.collection = 3, .daily = true});
  player.tapImage("BackButton.png");
  EXPECT_EQ(player.screen(), kViewDPChildlevel);

  open();
  // With the table renamed the collection can't be looked up, so back leads to the level view and
  // no event is fired. That is why each list below still holds just one.
  support::sql("ALTER TABLE Sublevel RENAME TO Unreadable");
  player.tapImage("BackButton.png");
  EXPECT_EQ(player.screen(), kViewLevel);

  ASSERT_EQ(regular.size(), 1);
  EXPECT_EQ(regular[0].nSublevelId, 2);
  EXPECT_THAT(regular[0].strImagePath, testing::StartsWith(player.dataFolder()));
  ASSERT_EQ(daily.size(), 1);
  EXPECT_EQ(daily[0].nChildCount, 31);
}

TEST_F(OptionsScreen, StartCutsAndRecordsANewGameAndMovesOnToTheNextPattern) {
  // 8999 is the last pattern. The game is cut with it, and the stored number then starts again at
  // 0.
  storePatternIndex(8999);
  // What an earlier game left in this folder has to go, but the folder itself must remain.
  files::write(player.dataFolder() + "Puzzle/old.png", "left over");
  open();
  support::choose(player, 6, true);

  const EventSublevelChanged& game = start();

  expectCut(6, 8999);
  // Fields not named here must still have their defaults.
  EXPECT_EQ(savedGame(), (_PuzzleGameState{.puzzleId = game.nPuzzleId,
                                           .sublevelId = 1,
                                           .childlevelId = game.nChildlevelId,
                                           .shapeId = 8999,
                                           .puzzleType = 6,
                                           .playMode = kPlayModeRotation}));
  EXPECT_EQ(game.nPieceCount, kGrid6x6);
  EXPECT_EQ(game.nPlayMode, kPlayModeRotation);
  EXPECT_FALSE(game.bExistingGame || game.bAlreadyCompleted || game.bDailyPuzzle);
  EXPECT_EQ(storedPatternIndex(), 0);
  EXPECT_TRUE(files::isFolder(player.dataFolder() + "Puzzle"));
  EXPECT_FALSE(files::exists(player.dataFolder() + "Puzzle/old.png"));
  // The file is already on the device, so the connection isn't even looked at.
  EXPECT_THAT(player.device().analytics(), Not(Contains(HasSubstr("internet_conn"))));
}

TEST_F(OptionsScreen, APictureOfAnotherSizeIsRenderedUprightAtTheBoardsSize) {
  open();
  // OpenCV orders colours blue, green, red: the picture is blue with a red upper left quarter.
  cv::Mat picture(300, 500, CV_8UC3, cv::Scalar(255, 0, 0));
  picture({0, 0, 250, 150}) = cv::Scalar(0, 0, 255);
  cv::imwrite(fileOf(), picture);
  // Otherwise a texture loaded when the screen opened could stand in for the new file.
  engine::textures::forgetAll();

  start();

  const auto rendered = engine::Image::load(player.dataFolder() + kPuzzleImageFile).value();
  EXPECT_EQ(cv::Size(rendered.width, rendered.height), cv::Size(1200, 1200));
  // At 1200 x 1200 the red quarter reaches to 600, so (500, 500) is red and the last corner blue.
  // A flipped or turned picture would swap or move them.
  EXPECT_GT(rendered.at(500, 500).r, 240);
  EXPECT_GT(rendered.at(1199, 1199).b, 240);
  EXPECT_TRUE(std::ranges::all_of(rendered.pixels, [](engine::Color pixel) { return pixel.a == 255; }));
}

TEST_F(OptionsScreen, ASecondStartOrALaterChoiceChangesNothing) {
  completeGame(kGrid4x4);
  open();
  // Both calls come before the next frame, so the second finds the first still under way. The
  // switch is turned even later and must not reach the game, which keeps the mode of the moment of
  // Start.
  view().OnStartGame(nullptr);
  view().OnStartGame(nullptr);
  player.step();
  player.shown<engine::Switch>().at(0)->setOn(true);
  player.wait(1);

  ASSERT_EQ(games.size(), 1);
  EXPECT_EQ(games[0].nPlayMode, kPlayModeNormal);
  EXPECT_TRUE(games[0].bAlreadyCompleted);
  // One game uses one pattern, so the number goes from 0 to 1, not to 2.
  EXPECT_EQ(storedPatternIndex(), 1);
}

TEST_F(OptionsScreen, ASavedGameIsContinuedWithItsOwnGridModeAndPattern) {
  const int puzzleId = saveGame(kGrid8x8, kPlayModeRotation, 77);
  const _PuzzleGameState before = savedGame();
  open();

  player.tapText("Continue");
  const EventSublevelChanged& game = awaitGame();

  // Side 8 and pattern 77 come from the saved game, not from the screen's own choice of side 4 or
  // the next pattern. No new pattern is used, so the stored number stays at 0.
  expectCut(8, 77);
  EXPECT_TRUE(game.bExistingGame);
  EXPECT_EQ(game.nPuzzleId, puzzleId);
  EXPECT_EQ(game.nPieceCount, kGrid8x8);
  EXPECT_EQ(game.nPlayMode, kPlayModeRotation);
  EXPECT_EQ(savedGame(), before);
  EXPECT_EQ(storedPatternIndex(), 0);
}

TEST_F(OptionsScreen, StartAsksAgainWhileTheQuestionOfContinuingIsUnanswered) {
  const int puzzleId = saveGame(kGrid8x8, kPlayModeRotation, 77);
  open();
  // Back closes the popup without an answer, so Start has to ask again instead of starting over
  // the saved game.
  player.pressBack();
  ASSERT_FALSE(player.isOpen(kViewChooseContinuePopup));

  player.tapText("Start");
  player.wait(1);
  EXPECT_THAT(games, IsEmpty());

  player.tapText("Start New");
  EXPECT_NE(start().nPuzzleId, puzzleId);
  expectCut(4, 0);
}

TEST_F(OptionsScreen, LeavingCancelsTheStartAndReleasesWhatWasCut) {
  open();
  view().OnStartGame(nullptr);
  // Waits for the moment when pieces are cut but the game isn't announced yet. Leaving now has to
  // drop both the textures and the start, and nothing may be recorded.
  player.waitUntil([] { return !settings().GetPuzzleColorTextureMap().empty(); });

  player.views().switchView(kViewFTUELaunch);
  player.wait(1);

  EXPECT_THAT(games, IsEmpty());
  EXPECT_THAT(settings().GetPuzzleColorTextureMap(), IsEmpty());
  EXPECT_FALSE(player.isOpen(kViewWaitPopup));
  EXPECT_EQ(savedGame().puzzleId, kNoPuzzleId);
}

TEST_F(OptionsScreen, AGameThatCannotBeRecordedDoesNotStart) {
  // The insert fails after the pieces are cut, so the textures must be released and the wait popup
  // closed.
  support::sql("CREATE TRIGGER DiskFull BEFORE INSERT ON PuzzleData_4_4 BEGIN SELECT RAISE(FAIL, 'full'); END");
  open();
  player.tapText("Start");
  player.wait(1);

  EXPECT_THAT(games, IsEmpty());
  EXPECT_THAT(settings().GetPuzzleColorTextureMap(), IsEmpty());
  EXPECT_FALSE(player.isOpen(kViewWaitPopup));

  support::sql("DROP TRIGGER DiskFull");
  const int puzzleId = start().nPuzzleId;
  EXPECT_EQ(savedGame().puzzleId, puzzleId);
  // Still pattern 0: the failed start didn't use one up.
  expectCut(4, 0);
}

TEST_F(OptionsScreen, HandsThePiecesToTheGameScreenGameAfterGame) {
  player.startPuzzle({.side = 6});
  EXPECT_FALSE(player.isOpen(kViewWaitPopup));
  expectCut(6, 0);

  player.startPuzzle({.side = 4, .picture = {.index = 1}});
  // The second new game takes the next pattern, 1.
  expectCut(4, 1);

  // Continues the first picture's game, so its side 6 and pattern 0 must be cut again in place of
  // the second game's pieces.
  player.continuePuzzle();
  expectCut(6, 0);
}

class MissingPicture : public OptionsScreen {
 protected:
  // The addresses are changed before the screen opens and before Start can ask for a file. The
  // picture isn't put on the device.
  MissingPicture() {
    ServerAddresses::pointAllAt(server.url());
    serveContent();
    support::openOptions(player);
  }

  void serveContent() { server.serveFolder(support::buildFolder() + "content/"); }

  void expectTheWaitToEndWithTheToast(float withinSeconds, const char* toast = kNoInternetToast) {
    player.waitUntil([&] { return !player.isOpen(kViewWaitPopup); }, withinSeconds);
    player.waitUntil([&] { return player.sees(toast); });
    // Waiting for the toast to go keeps a later round from taking this one for its own.
    player.waitUntil([&] { return !player.sees(toast); });
    EXPECT_THAT(games, IsEmpty());
    // A file left behind would make the next Start believe that the picture is there.
    EXPECT_FALSE(files::exists(fileOf()));
  }

  support::HttpServer server;
};

TEST_F(MissingPicture, IsFetchedCutAndRecordedFromOneTap) {
  const Picture day{.index = 1, .daily = true};
  support::openOptions(player, day);

  const EventSublevelChanged& game = start();

  EXPECT_THAT(server.paths(), Contains("/" + day.record().imageURL));
  EXPECT_THAT(player.device().analytics(), Contains("LogEventOneParam|internet_conn|YES|0"));
  expectCut(4, 0);
  EXPECT_TRUE(game.bDailyPuzzle);
  EXPECT_EQ(savedGame(day).puzzleId, game.nPuzzleId);
  // The daily and the regular picture share an index but not a saved game.
  EXPECT_EQ(savedGame({.index = 1}).puzzleId, kNoPuzzleId);
}

TEST_F(MissingPicture, OfflineGivesTheToastAndStartWorksOnceBackOnline) {
  player.device().setOnline(false);
  // Lets the change of connection arrive before Start is tapped.
  player.device().settle();
  player.tapText("Start");
  expectTheWaitToEndWithTheToast(0);
  EXPECT_THAT(player.device().analytics(), Contains("LogEventOneParam|internet_conn|NO|0"));

  player.device().setOnline(true);
  player.device().settle();
  ASSERT_EQ(player.screen(), kViewGameOptions);
  EXPECT_EQ(start().nPieceCount, kGrid4x4);
}

TEST_F(MissingPicture, EveryFailedDownloadEndsTheWaitAndStartWorksAgain) {
  // The last reply reports success but carries a web page, as a login page in between would. It
  // must count as a failure because it is no picture.
  for (const HttpReply& reply : std::vector<HttpReply>{{400}, {404}, {500}, {200, "<html>Please log in</html>"}}) {
    SCOPED_TRACE(reply.status);
    server.script({reply});
    player.tapText("Start");
    support::finishRequests();
    expectTheWaitToEndWithTheToast(0.2f);
  }
  // Replaces the scripted replies with the real files again.
  serveContent();
  EXPECT_EQ(start().nPieceCount, kGrid4x4);
}

TEST_F(MissingPicture, ThatCannotBeSavedDoesNotCountAsDownloaded) {
  // A plain file takes the name of the picture's folder, so the download succeeds but has nowhere
  // to be written. The toast therefore speaks of saving, not of the connection.
  files::write(fileOf().substr(0, fileOf().rfind('/')), "a file where the folder belongs");
  player.tapText("Start");
  support::finishRequests();
  expectTheWaitToEndWithTheToast(0, kNotSavedToast);
}

TEST_F(MissingPicture, ASilentServerIsGivenUpOn) {
  server.script({{.delivery = HttpReply::Delivery::kSilence}});
  player.tapText("Start");
  // One second before the limit the wait must still be on; it has to end within the second that
  // follows.
  player.wait(GameOptionsView::kDownloadTimeoutSeconds - 1);
  EXPECT_TRUE(player.isOpen(kViewWaitPopup));
  expectTheWaitToEndWithTheToast(1);
}

TEST_F(MissingPicture, ALateDownloadOfAnotherPictureStartsNothing) {
  const std::string late = Picture().record().imageURL;
  const HttpReply whole{.body = files::read(support::buildFolder() + "content/" + late).value()};
  // The first picture is answered and the second never is, so a game that starts here could only
  // come from the late first one.
  server.handle([=](const support::HttpRequest& request) {
    return request.path.ends_with(late) ? whole : HttpReply{.delivery = HttpReply::Delivery::kSilence};
  });
  view().OnStartGame(nullptr);
  const _ChildlevelData next = Picture{.index = 1}.record();
  fireEvent(EventSwitchChildLevel(next.sublevelId, next.childlevelId, "", next.imageURL, kGameModeRegular));
  player.views().switchView(kViewGameOptions);
  view().OnStartGame(nullptr);

  // The late file is still stored, but it isn't the picture on the screen any more.
  player.waitUntil([&] { return files::exists(fileOf()); });
  player.wait(1);

  EXPECT_THAT(games, IsEmpty());
  // The second picture's own download is still awaited, so the first one's arrival must not close
  // the popup.
  EXPECT_TRUE(player.isOpen(kViewWaitPopup));
}

}  // namespace
