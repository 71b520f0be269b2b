// The events of the start, the screens and the game. Those of a popup, a purchase or a reward are tested with it.

#include <gmock/gmock.h>

#include "core/events/Events.h"
#include "screens/LaunchView.h"
#include "support/Database.h"
#include "support/Table.h"

using namespace support;
using namespace testing;

namespace {

std::vector<std::string> sent(Player& player, const std::string& prefix) {
  // Works on a copy of the device's log and keeps its order, so back() on the result is the latest
  // event with that prefix.
  std::vector<std::string> events = player.device().analytics();
  std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
  return events;
}

TEST(Analytics, EveryScreenIsReportedByItsNameAndNoPopupIs) {
  // These are the names as sent, and one of them is the plain word "empty", for kViewDPLevel.
  const std::pair<_viewtypes, std::string> screens[] = {
      {kViewProcessing, "ProcessingView"},
      {kViewFTUELaunch, "FTUELaunchView"},
      {kViewLaunch, "LaunchView"},
      {kViewSublevel, "SublevelView"},
      {kViewDPLevel, "empty"},
      {kViewLevel, "LevelView"},
  };
  Player player;
  for (const auto& [screen, name] : screens) {
    player.views().switchView(screen);
    EXPECT_EQ(player.device().analytics().back(), "LogScreenName|" + name);
  }

  // The whole log is compared, so the popup may add no event of any kind, not just no screen name.
  const auto before = player.device().analytics();
  player.views().showPopupView(kViewSettingsPopup);
  EXPECT_EQ(player.device().analytics(), before);
}

TEST(Analytics, APuzzleIsReportedByItsSaveIdAndAsPlayedAgainOnceItWasFinished) {
  // Read afresh at each call, because the second game may be stored under another id than the
  // first.
  const auto saveId = [] { return sql("SELECT PuzzleId FROM PuzzleData_4_4"); };
  Player player;
  player.startPuzzle();
  const std::string first = saveId();
  EXPECT_EQ(sent(player, "LogScreenName").back(), "LogScreenName|GameView");

  Table(player).solve();
  player.waitUntil([&] { return player.screen() == kViewGameCompleted; });
  EXPECT_EQ(sent(player, "LogScreenName").back(), "LogScreenName|LevelSublevelCompleteView");

  player.startPuzzle();
  // The prefix also matches LogLevelEnd. With exactly two entries expected, the test would fail if
  // solving the puzzle sent such an event or if the replay lacked its "_again".
  EXPECT_THAT(sent(player, "LogLevel"),
              ElementsAre("LogLevelBegin|" + first + "|0", "LogLevelBegin|" + saveId() + "_again|0"));
}

TEST(Analytics, ANoticeAcceptedAtTheFirstStartIsReadyForPlayOnlyOnce) {
  const TemporaryFolder data;
  // This first start shares the data folder with the one below, which therefore finds the notice
  // already accepted.
  playEarlier({.dataFolder = data.path()}, [](Player& player) { player.views().switchView(kViewLevel); });
  Player player({.dataFolder = data.path()});

  // The list must match in full and in order, so a second event_readyfor_play would fail the test.
  EXPECT_THAT(sent(player, "LogEventOneParam"), ElementsAre("LogEventOneParam|event_readyfor_play|ready|0",
                                                            "LogEventOneParam|event_consent_accepted|consent|0"));
}

TEST(Analytics, TheLibrarysInviteButtonsAndTheWayToTheQuestsAreReported) {
  Player player;
  for (const _viewtypes screen : {kViewLevel, kViewDPLevel, kViewLaunch}) {
    player.views().switchView(screen);
    player.tapImage("InviteFriends.png");
    EXPECT_EQ(player.device().analytics().back(), "LogEventOneParam|event_invite_friends_open|click|0") << screen;
    player.pressBack();
    // The popup has to be gone before the next round, which switches the screen and taps that
    // screen's own button.
    player.waitUntil([&] { return !player.isOpen(kViewInviteUserPopup); });
  }

  // The callback is called directly, without a tap, and has to do without a sender.
  player.view<LaunchView>(kViewLaunch).menuCallbackQuestView(nullptr);
  EXPECT_EQ(player.device().analytics().back(), "LogEventTwoParam|event_open_screen|LaunchView|QuestView|24|0");
}

TEST(Analytics, ALoginsOutcomeIsReportedWithItsKind) {
  Player player;
  fireEvent(EventGuestLoginFailure());
  fireEvent(EventFBLoginFailure());
  fireEvent(EventFBLoginSuccess());

  EXPECT_THAT(sent(player, "LogLoginFailed"), ElementsAre("LogLoginFailed|Guest", "LogLoginFailed|FB"));
  // Only an FB success is fired above. The guest's, expected ahead of it, comes from the game
  // itself.
  EXPECT_THAT(sent(player, "LogLoginSuccess"), ElementsAre("LogLoginSuccess|Guest", "LogLoginSuccess|FB"));
}

}  // namespace
