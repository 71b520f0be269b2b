/*
 * Starts the game under different conditions and follows it from the loading screen to a logged-in
 * guest, then sends it to the background and checks where it comes back. Tests about a later start
 * hand one temporary data folder first to an earlier run and then to a new Player, so the second
 * start meets what the first one stored. Results are read from the screen, the recorded analytics
 * and the game's singletons.
 */
#include <gmock/gmock.h>

#include "core/GameApplication.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/HeaderBar.h"
#include "database/LocalDBManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Screen.h"
#include "engine/system/Files.h"
#include "engine/widgets/Slider.h"
#include "online/LoginManager.h"
#include "support/ChildProcess.h"
#include "support/FaultyDisk.h"
#include "support/Heard.h"
#include "support/Player.h"

using namespace support;
using namespace testing;

namespace {

GlobalSettingManager& shared() { return *GlobalSettingManager::getInstance(); }
LocalDBManager& database() { return *LocalDBManager::getInstance(); }

// Keeps the entries that contain "Login", in the order they were sent, so unrelated events cannot
// upset an exact comparison.
std::vector<std::string> loginEvents(Player& player) {
  std::vector<std::string> events = player.device().analytics();
  std::erase_if(events, [](const std::string& event) { return event.find("Login") == event.npos; });
  return events;
}

// The login is held in three places that must agree: the database, the shared settings and the
// login manager. A guest's social id is stored as "0", not as an empty text.
void expectLoggedInGuest() {
  EXPECT_EQ(database().getLoginType(), kLoginGuest);
  EXPECT_EQ(database().getUserFBid(), "0");
  EXPECT_EQ(shared().GetLoginType(), kLoginGuest);
  EXPECT_TRUE(shared().IsLoggedIn());
  EXPECT_FALSE(shared().getFirstLogin());
  EXPECT_TRUE(LoginManager::GetInstance()->IsLoggedIn());
}

TEST(Start, TheAspectRatioChoosesTheResolutionSet) {
  using enum ResolutionSet;
  // The cases sit on both sides of each limit of width divided by height: 0.69 is still kHD and
  // 0.689 is kSD, 0.6 is kSD and 0.599 is kMid, 0.56 is kMid and 0.559 is kSSD.
  const std::pair<engine::Size, ResolutionSet> cases[] = {
      {{1920, 1080}, kHD}, {{690, 1000}, kHD},  {{689, 1000}, kSD},  {{600, 1000}, kSD},
      {{599, 1000}, kMid}, {{560, 1000}, kMid}, {{559, 1000}, kSSD}, {{300, 1000}, kSSD},
  };
  for (const auto& [frame, set] : cases) EXPECT_EQ(resolutionSetFor(frame), set) << frame.width;
}

TEST(Start, TheDesignSizeFillsTheScreenAndIsCropped) {
  // The ratio 400 / 600 = 0.667 falls in the SD range. Filling the screen takes the larger of the
  // scales 400 / 1200 = 0.333 and 600 / 1920 = 0.3125, so 600 / 0.333 = 1800 of the 1920 design
  // units stay visible in height and the rest is cropped.
  Player player({.screen = {400, 600}, .load = false});

  EXPECT_TRUE(shared().IsSDRes());
  EXPECT_EQ(engine::screen::size(), (engine::Size{1200, 1920}));
  EXPECT_NEAR(engine::screen::visibleRect().height, 1800, 0.01);
  EXPECT_THAT(engine::files::searchFolders(), ElementsAre("common", "ssdsd", "sd"));
  EXPECT_EQ(shared().GetImageResPath(), "/ssd");
  EXPECT_THAT(shared().GetOSVersion(), Not(IsEmpty()));
}

TEST(Start, TheBarMovesOneStepAFrameAndTheStepsRunOnce) {
  Player player({.load = false});
  const engine::Slider* bar = player.shown<engine::Slider>().at(0);
  player.wait(0.1f);
  EXPECT_EQ(bar->percent(), 0);
  EXPECT_FALSE(player.views().switchView(kViewLevel));

  player.waitUntil([&] { return bar->percent() > 0; }, 0.1f);
  // The frame is stepped after each comparison, so a bar that skipped or repeated a value would
  // fail at once. The last step comes after 90 was seen.
  for (int percent = 10; percent <= 90; percent += 10, player.step()) EXPECT_EQ(bar->percent(), percent);

  // Entering the loading screen a second time must not run the loading steps again, which would
  // move the bar.
  player.views().switchView(kViewLoading);
  player.wait(0.2f);
  EXPECT_EQ(bar->percent(), 90);
}

TEST(Start, TheNoticeOfAFirstStartIsTheOneTheBackKeyCloses) {
  Player player({.acceptNotice = false});
  player.wait(0.3f);
  ASSERT_TRUE(player.isOpen(kViewConsentPopup));

  player.pressBack();

  // A back key that missed the notice could have opened the question about leaving, which uses the
  // message popup, so both must be closed.
  EXPECT_FALSE(player.isOpen(kViewConsentPopup) || player.isOpen(kViewMessagePopup));
}

TEST(Start, TheFirstAndALaterStartBothReachALoggedInGuest) {
  const auto expectGuestLogin = [](Player& player) {
    expectLoggedInGuest();
    EXPECT_THAT(player.log(), Not(Contains(HasSubstr("missing"))));
  };
  const TemporaryFolder data;
  playEarlier({.dataFolder = data.path()}, [&](Player& player) {
    expectGuestLogin(player);
    EXPECT_THAT(loginEvents(player), ElementsAre("LogBeforeLogin|Guest|NA", "LogLoginSuccess|Guest"));
    EXPECT_TRUE(shared().IsAdsEnabled());
    // Changes the database alone; the later start has to carry the value over into the shared
    // settings.
    database().setAdsEnabled(false);
  });

  Player player({.dataFolder = data.path()});

  expectGuestLogin(player);
  // The analytics of the earlier start are still in the record, so each start adds one pair and a
  // login done twice would show as an extra entry.
  EXPECT_THAT(loginEvents(player), ElementsAre("LogBeforeLogin|Guest|NA", "LogLoginSuccess|Guest",
                                               "LogBeforeLogin|Guest|NA", "LogLoginSuccess|Guest"));
  EXPECT_FALSE(database().IsFirstInstall());
  EXPECT_FALSE(shared().IsAdsEnabled());
}

TEST(Start, AnUnreadableSaveIsKeptAndTheGameStartsAfreshSayingSoOnce) {
  constexpr char kTold[] = "Your saved progress could not be read, so the game has started afresh.";
  const auto balance = [](Player& player) { return player.shown<HeaderBar>().at(0)->balanceLabel()->text(); };
  const TemporaryFolder data;
  const std::string save = data.path() + "CDB.db";
  // Neither zero nor the starting 1200, so a balance of 1200 later proves that nothing of this
  // save was used.
  playEarlier({.dataFolder = data.path()}, [](Player&) { database().setUserCoins(77); });
  std::string damaged = engine::files::read(save).value();
  // Overwrites the start of the file, where SQLite keeps its header, so it no longer passes for a
  // database.
  damaged.replace(0, 1024, 1024, 'x');
  ASSERT_TRUE(engine::files::write(save, damaged));

  playEarlier({.dataFolder = data.path(), .acceptNotice = false}, [&](Player& player) {
    player.wait(0.3f);
    EXPECT_EQ(player.screen(), kViewLevel);
    EXPECT_TRUE(player.sees(kTold));
    EXPECT_FALSE(player.isOpen(kViewConsentPopup));

    // The two popups come one after the other: the consent notice opens once the message about the
    // lost progress has been closed.
    player.pressBack();
    player.wait(0.3f);
    EXPECT_FALSE(player.isOpen(kViewMessagePopup));
    ASSERT_TRUE(player.isOpen(kViewConsentPopup));
    EXPECT_EQ(player.views().popupInSlot(), player.views().view(kViewConsentPopup));
    player.tapText("OK");

    player.tapImage("DPDown.png");
    player.tapImage("CategoriesDown.png");
    player.wait(0.3f);
    EXPECT_FALSE(player.isOpen(kViewMessagePopup) || player.isOpen(kViewConsentPopup));
    EXPECT_EQ(balance(player), "1200");
  });

  Player player({.dataFolder = data.path()});
  player.wait(0.3f);
  EXPECT_FALSE(player.isOpen(kViewMessagePopup));
  EXPECT_EQ(balance(player), "1200");
  player.startPuzzle();
  EXPECT_EQ(player.screen(), kViewGame);
  // Compares the whole content, since the unreadable save must be set aside byte for byte. The
  // name holds a time, so the check needs the clock to give exactly that moment.
  EXPECT_EQ(engine::files::read(save + ".unreadable-2024-06-15-120000"), damaged);
}

TEST(Start, AFolderInTheSavesPlaceIsSetAsideAndToldAtTheFirstStartThatCanStoreThePlayer) {
  constexpr char kTold[] = "Your saved progress could not be read, so the game has started afresh.";
  const TemporaryFolder data;
  const std::string save = data.path() + "CDB.db";
  // A folder cannot be opened as a database file, and the file inside shows whether its content
  // survives being moved.
  ASSERT_TRUE(engine::files::createFolder(save) && engine::files::write(save + "/inside", "inside"));
  // Runs in a child process, so the singletons of this failed start end with it and the next
  // Player begins with fresh ones. The disk fault is set up before the Player, so that it is
  // already in force while the game starts.
  ASSERT_TRUE(childSucceeds(startChild([&] {
    const FaultyDisk disk(FaultyDisk::kFull, 1);
    Player player({.dataFolder = data.path(), .acceptNotice = false});
    player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
    // The message must not be used up by a start that could not store the new player, or the
    // player would never learn of the loss.
    EXPECT_FALSE(player.sees(kTold));
  })));

  Player player({.dataFolder = data.path(), .acceptNotice = false});
  player.wait(0.3f);
  EXPECT_EQ(player.screen(), kViewLevel);
  EXPECT_TRUE(player.sees(kTold));
  EXPECT_FALSE(player.sees("Not Saved"));
  EXPECT_EQ(player.shown<HeaderBar>().at(0)->balanceLabel()->text(), "1200");
  EXPECT_EQ(engine::files::read(save + ".unreadable-2024-06-15-120000/inside"), "inside");
}

TEST(Start, ASocialLoginWaitsBehindAMessageUntilTheNetworkIsBack) {
  const TemporaryFolder data;
  playEarlier({.dataFolder = data.path()}, [](Player&) { database().setLoginType(kLoginSocial); });
  Player player({.dataFolder = data.path(), .offline = true});
  player.wait(1);
  EXPECT_EQ(player.screen(), kViewLoading);
  EXPECT_TRUE(player.sees("Internet Connection"));
  EXPECT_FALSE(shared().IsLoggedIn());

  player.device().setOnline(true);
  player.step();

  EXPECT_FALSE(player.isOpen(kViewMessagePopup));
  expectLoggedInGuest();
  EXPECT_THAT(loginEvents(player), IsSupersetOf({"LogBeforeLogin|FB|NO", "LogBeforeLogin|FB|YES"}));

  // A change from one kind of connection to another also reaches the game, but must not log in a
  // second time.
  const auto before = loginEvents(player);
  player.device().setConnectionType("mobile");
  player.step();
  EXPECT_EQ(loginEvents(player), before);
}

TEST(Foreground, AGuestWaitsOneFrameForTheDailyTasks) {
  Player player;
  player.goToBackground();
  EXPECT_FALSE(engine::app::isAnimating());

  player.returnToForeground();
  EXPECT_TRUE(player.isOpen(kViewWaitPopup));
  player.step();
  EXPECT_FALSE(player.isOpen(kViewWaitPopup));
}

TEST(Foreground, ComingBackWhileTheGameLoadsLeavesTheDailyTasksToTheLogin) {
  const TemporaryFolder data;
  playEarlier({.dataFolder = data.path()});
  Player player({.dataFolder = data.path(), .load = false});
  // Stops in the middle of loading: the earlier run left a guest in the database, so its type can
  // be read before this start has logged in.
  player.waitUntil([] { return database().getLoginType() == kLoginGuest; });
  const Heard<EventHideWait> tasksDone;

  player.goToBackground();
  player.returnToForeground();
  // Two frames are enough for the tasks to end if they had been started, since a loaded guest
  // needs one.
  player.step(2);
  EXPECT_THAT(tasksDone, IsEmpty());

  player.finishLoading();
  expectLoggedInGuest();
}

TEST(Foreground, AnAdSuppressesOneRoutingAndASocialLoginAll) {
  Player player;
  const auto routes = [&] {
    // Lets the wait popup of the round before close, so that an open one belongs to this return.
    player.step();
    player.goToBackground();
    player.returnToForeground();
    return player.isOpen(kViewWaitPopup);
  };
  // The first return uses the ad flag up, while the social login flag set below keeps its effect
  // on both returns.
  shared().SetIsAdPlayed(true);
  EXPECT_FALSE(routes());
  EXPECT_TRUE(routes());

  shared().SetFBLogin(true);
  EXPECT_FALSE(routes());
  EXPECT_FALSE(routes());
}

TEST(Foreground, OtherLoginTypesLeadToTheFirstLaunchScreen) {
  Player player({.offline = true});
  const auto comeBackAs = [&](_enumClientLoginType type) {
    // Begins on a screen that no route leads to, so staying there means that the return was not
    // routed.
    player.views().switchView(kViewLoading);
    database().setLoginType(type);
    player.goToBackground();
    player.returnToForeground();
    return player.screen();
  };
  EXPECT_EQ(comeBackAs(kLoginNone), kViewFTUELaunch);
  EXPECT_FALSE(player.isOpen(kViewMessagePopup));

  EXPECT_EQ(comeBackAs(kLoginSocial), kViewFTUELaunch);
  EXPECT_TRUE(player.sees("Internet Connection"));

  EXPECT_TRUE(LoginManager::GetInstance()->Logout());
  EXPECT_EQ(comeBackAs(kLoginSocial), kViewFTUELaunch);

  // Asking for no login type fails, yet it changes what follows: the same social return that led
  // to the launch screen after the logout now leaves the loading screen in place.
  EXPECT_FALSE(LoginManager::GetInstance()->Login(kLoginNone));
  EXPECT_EQ(comeBackAs(kLoginSocial), kViewLoading);
}

}  // namespace
