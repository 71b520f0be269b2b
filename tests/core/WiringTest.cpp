#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "support/Player.h"

using namespace testing;

namespace {

template <class... Events>
void expectHandlers(std::size_t count) {
  for (const TypeInfo type : {TypeInfo(typeid(Events))...}) {
    EXPECT_EQ(EventManager::GetInstance()->handlerCount(type), count) << type.name();
  }
}

TEST(Wiring, EveryViewIsInTheSceneInItsDrawingOrderAndOnlyTheCategoriesShow) {
  support::Player player;
  std::vector<int> tags;
  for (const auto& node : engine::stage::scene()->children()) {
    if (node->tag() < kViewBase) continue;
    const auto type = _viewtypes(node->tag());
    tags.push_back(type);
    EXPECT_EQ(player.views().view(type), type == kViewToast ? nullptr : node.get()) << type;
    EXPECT_EQ(node->isVisible(), type == kViewLevel) << type;
  }

  // The notice, which has opened once, is raised above every view; the toast stays above it.
  EXPECT_THAT(tags, ElementsAre(10, 11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 25, 27, 28, 29, 32, 33, 37, 34,
                                35, 36, 38, 31, 40, 41, 44, 43, 42));
}

// A handler that is missing or doubled fails silently, and several of these events are never fired in play.
TEST(Wiring, EveryEventHasItsHandlers) {
  support::Player player;

  expectHandlers<EventLevelChanged, EventDPLevelChanged, EventSwitchSubLevel, EventSwitchDPSubLevel,
                 EventSwitchChildLevel>(1);
  expectHandlers<EventLoadExistingPuzzle, EventLoadNewGamePuzzle, EventSublevelChanged, EventResetGameIAPFlags,
                 EventGameGridComplete, EventGamelevelCompleted, EventChildlevelCompleted, EventGameModeDailyPuzzle,
                 EventDailyPuzzleAvailable>(1);
  expectHandlers<EventForceGuestLogin, EventGuestLoginSuccess, EventGuestLoginFailure, EventFBLoginSuccess,
                 EventFBLoginFailure, EventLoginSuccess, EventLoginFailure, EventOnGameEnter,
                 EventGuestPerformDailyTasks, EventInternetAvailable, EventHandlePrefChanges>(1);
  expectHandlers<EventShowWait, EventHideWait, EventSignalSoundStateChange, EventSignalMusicStateChange,
                 EventBannerAdAvailable>(1);
  expectHandlers<EventFBLoginUpdatesAvailable>(3);  // the balances, the categories and the years
  expectHandlers<EventCalendarChecked>(3);          // the years, the months and the days
  expectHandlers<EventEconomyChanged>(11);          // the nine screens that show coins, and two controllers
  expectHandlers<EventAdAvailableCheck, EventSignalNotifStateChange, EventShowNotifyWord>(0);
}

}  // namespace
