#include "Fixture.h"
#include "core/services/PropertyManager.h"
#include "core/views/HeaderBar.h"
#include "engine/system/Format.h"
#include "support/ChildProcess.h"
#include "support/FaultyDisk.h"
#include "support/Folders.h"

using support::FaultyDisk;
using support::Player;
using support::sql;

namespace {

using Scene = std::function<void(Player&)>;

constexpr int kStartingCoins = 1200;
constexpr int kGiftCoins = 50;
const std::time_t kNextDay = support::localTime(2024, 6, 16);

// A first start whose notice is still open when the player comes back the next day, to a gift on top of it.
void leaveTheNoticeOpenTillTheGift(Player& player) {
  player.wait(0.3f);
  sql(engine::format("UPDATE DailyBenefitsData SET Type = %d, Quantity = %d WHERE Id = 1", _DailyRewards::kCoins,
                     kGiftCoins));
  player.comeBackAt(kNextDay);
}

void takeTheGift(Player& player) {
  player.tapImage("RedFullBox.png");
  player.wait(4);
}

void tapOK(Player& player) {
  player.tapText("OK");
  player.wait(0.3f);
}

bool isClaimed() { return sql("SELECT Completed FROM DailyBenefitsData WHERE Id = 1") == "1"; }
int storedCoins() { return std::stoi(sql("SELECT Coins FROM UserData")); }
int shownCoins(Player& player) { return std::stoi(player.shown<HeaderBar>().at(0)->balanceLabel()->text()); }

void expectNothingOpenAndBackAsksToLeave(Player& player) {
  EXPECT_EQ(player.views().popupInSlot(), nullptr);
  player.pressBack();
  EXPECT_TRUE(player.sees("Exit Tarn Whistle"));
}

// A later start on the gift's day, which follows the file: the notice until it holds OK, the gift until it holds the
// claim, and the gift's coins credited once.
void expectTheNextStartToFollowTheFile(const std::string& dataFolder) {
  support::playEarlier({.time = kNextDay, .dataFolder = dataFolder, .acceptNotice = false}, [](Player& player) {
    player.wait(0.3f);
    const bool accepted = PropertyManager::getInstance()->IsConsentAccepted();
    EXPECT_EQ(player.isOpen(kViewConsentPopup), !accepted);
    EXPECT_EQ(player.isOpen(kViewDailyRewardPopup), !isClaimed());
    EXPECT_EQ(storedCoins(), kStartingCoins + (isClaimed() ? kGiftCoins : 0));

    if (player.isOpen(kViewDailyRewardPopup)) takeTheGift(player);
    if (!accepted) tapOK(player);
    EXPECT_TRUE(isClaimed());
    EXPECT_EQ(storedCoins(), kStartingCoins + kGiftCoins);
    EXPECT_EQ(shownCoins(player), storedCoins());
    expectNothingOpenAndBackAsksToLeave(player);
  });
}

TEST(NoticeAndGift, TheGiftOpensOnTopAndTheBackKeyClosesOneAtATime) {
  Player player({.acceptNotice = false});
  leaveTheNoticeOpenTillTheGift(player);
  ASSERT_TRUE(player.isOpen(kViewConsentPopup));
  ASSERT_TRUE(player.isOpen(kViewDailyRewardPopup));

  for (const auto top : {kViewDailyRewardPopup, kViewConsentPopup}) {
    EXPECT_EQ(player.views().popupInSlot(), player.views().view(top));
    player.pressBack();
    player.wait(0.3f);
    EXPECT_FALSE(player.isOpen(top));
    EXPECT_FALSE(player.sees("Exit Tarn Whistle"));
  }
  expectNothingOpenAndBackAsksToLeave(player);
}

// The gift covers the notice, so the notice comes first only when the gift is put off with the back key, and the gift
// then comes back with the next visit.
TEST(NoticeAndGift, BothAreStoredInEitherOrder) {
  const struct {
    const char* order;
    Scene dealWithBoth;
  } cases[] = {
      {"the gift, then the notice",
       [](Player& player) {
         takeTheGift(player);
         tapOK(player);
       }},
      {"the notice, then the gift",
       [](Player& player) {
         player.pressBack();
         tapOK(player);
         player.comeBackAt(support::localTime(2024, 6, 16, 18));
         takeTheGift(player);
       }},
  };
  for (const auto& [order, dealWithBoth] : cases) {
    SCOPED_TRACE(order);
    const support::TemporaryFolder data;
    support::playEarlier({.dataFolder = data.path(), .acceptNotice = false}, [&](Player& player) {
      leaveTheNoticeOpenTillTheGift(player);
      dealWithBoth(player);

      EXPECT_TRUE(PropertyManager::getInstance()->IsConsentAccepted());
      EXPECT_TRUE(isClaimed());
      EXPECT_EQ(storedCoins(), kStartingCoins + kGiftCoins);
      EXPECT_EQ(shownCoins(player), storedCoins());
      expectNothingOpenAndBackAsksToLeave(player);
    });
    expectTheNextStartToFollowTheFile(data.path());
  }
}

// Plays `before`, then `act` with its first and then its last write refused, and `after` in the same run, each in a
// child on a disk of its own. The last write is the commit's sync, after which the file may hold all of the action.
void refuseEachEdgeOf(const Scene& before, const Scene& act, const Scene& after) {
  struct Span {
    long first, last;
  };
  const support::Shared<Span> span;
  const auto play = [&](FaultyDisk::Fault fault, long at, const std::string& dataFolder) {
    const int child = support::startChild([&] {
      const FaultyDisk disk(fault, at);
      Player player({.dataFolder = dataFolder, .acceptNotice = false});
      before(player);
      span->first = disk.operations() + 1;
      act(player);
      span->last = disk.operations();
      EXPECT_EQ(disk.hasFailed(), fault != FaultyDisk::kNone);
      if (disk.hasFailed()) after(player);
    });
    return support::childSucceeds(child);
  };
  ASSERT_TRUE(play(FaultyDisk::kNone, 0, support::TemporaryFolder().path()));
  ASSERT_LE(span->first, span->last);

  const Span sound = *span;
  for (const long refused : {sound.first, sound.last}) {
    SCOPED_TRACE(engine::format("write %ld of %ld to %ld", refused, sound.first, sound.last));
    const support::TemporaryFolder data;
    EXPECT_TRUE(play(FaultyDisk::kFailure, refused, data.path()));
    expectTheNextStartToFollowTheFile(data.path());
  }
}

// The toast may wait its turn behind the gift's own.
void expectToldAndShowingTheFile(Player& player) {
  player.waitUntil([&] { return player.sees("Not Saved"); }, 8);
  EXPECT_EQ(shownCoins(player), storedCoins());
}

TEST(NoticeAndGift, AGiftThatCannotBeStoredIsToldAndLeavesTheNoticeOpen) {
  refuseEachEdgeOf(leaveTheNoticeOpenTillTheGift, takeTheGift, [](Player& player) {
    expectToldAndShowingTheFile(player);
    EXPECT_FALSE(player.isOpen(kViewDailyRewardPopup));
    EXPECT_EQ(player.views().popupInSlot(), player.views().view(kViewConsentPopup));

    tapOK(player);
    EXPECT_TRUE(PropertyManager::getInstance()->IsConsentAccepted());
    expectNothingOpenAndBackAsksToLeave(player);
  });
}

// Losing the OK harms nothing: it is only logged, and the notice comes back at the next start, which follows the file.
TEST(NoticeAndGift, AnOKThatCannotBeStoredClosesTheNoticeUntilTheNextStart) {
  const auto takeTheGiftFirst = [](Player& player) {
    leaveTheNoticeOpenTillTheGift(player);
    takeTheGift(player);
  };
  refuseEachEdgeOf(takeTheGiftFirst, tapOK, [](Player& player) {
    player.wait(3);
    EXPECT_FALSE(player.sees("Not Saved"));
    EXPECT_EQ(shownCoins(player), storedCoins());
    EXPECT_FALSE(player.isOpen(kViewConsentPopup));
    EXPECT_TRUE(isClaimed());
    expectNothingOpenAndBackAsksToLeave(player);
  });
}

}  // namespace
