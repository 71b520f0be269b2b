/*
 * Checks that coins and hints are spent, added and granted only when the result fits and can be
 * stored. A test sets the balances in the database, fires the login event so that the economy
 * takes them over, and then compares the stored row with what was announced. Grants run either
 * directly or through the command queue.
 */
#include <gmock/gmock.h>

#include <climits>

#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "economy/GrantEconomyCommand.h"
#include "support/Heard.h"
#include "support/NoRoom.h"
#include "support/Player.h"

using namespace testing;

namespace {

class Balances : public Test {
 protected:
  std::vector<std::string> announced() const {
    std::vector<std::string> texts;
    for (const auto& change : changes) texts.push_back(change.strTitle + "|" + change.strMessage);
    return texts;
  }
  _UserDetails stored() {
    _UserDetails details;
    database.getUserDetails(details);
    return details;
  }
  // The event has to come last: it makes the economy reload what was just written behind its back.
  void own(int coins, int hints) {
    database.setUserCoins(coins);
    database.setUserHints(hints);
    fireEvent(EventFBLoginUpdatesAvailable());
  }

  support::Player player;
  EconomyManager& economy = *EconomyManager::getInstance();
  LocalDBManager& database = *LocalDBManager::getInstance();
  // Declared after the player, so that nothing announced while the player is set up gets counted.
  support::Heard<EventEconomyChanged> changes;
};

TEST_F(Balances, NothingIsSpentThatIsNotThere) {
  own(240, 1);

  // The argument is not an amount: one hint is enough for UseHint(5).
  EXPECT_TRUE(economy.CanUseHint() && economy.UseHint(5));
  EXPECT_FALSE(economy.CanUseHint() || economy.UseHint(0));
  // Arrows cost 200, which leaves 40 of the 240 coins: too few for 41, just enough for 40. The
  // unknown type 12 then costs nothing, so it succeeds with no coins left.
  EXPECT_TRUE(economy.UseCoins(kEconomyArrows, 0));
  EXPECT_FALSE(economy.CanUseCoinsToBuyColl(41) || economy.UseCoinsToBuyColl(41));
  EXPECT_TRUE(economy.CanUseCoinsToBuyColl(40) && economy.UseCoinsToBuyColl(40));
  EXPECT_TRUE(economy.UseCoins(_enumEconomyType(12), 0));

  EXPECT_EQ(stored().coins, 0);
  EXPECT_EQ(stored().hints, 0);
}

TEST_F(Balances, AnOverflowIsRefused) {
  own(INT_MAX - 1, INT_MIN + 1);

  EXPECT_FALSE(economy.IncrementCoins(2, false));
  // Subtracting INT_MIN would add 2 to the power of 31, far past INT_MAX.
  EXPECT_FALSE(economy.UseCoinsToBuyColl(INT_MIN));
  EXPECT_FALSE(economy.IncrementHints(-2, false));
  // One more coin lands exactly on INT_MAX, which is still allowed.
  EXPECT_TRUE(economy.IncrementCoin());

  EXPECT_EQ(stored().coins, INT_MAX);
  EXPECT_EQ(stored().hints, INT_MIN + 1);
}

TEST_F(Balances, AFailedWriteChangesAndAnnouncesNothing) {
  own(0, 4);
  bool changed = false;
  {
    const support::NoRoomPast full(0);
    // The second call runs only if the first fails, as it should, so both are tried without room.
    changed = GrantEconomyCommand(kEconomyHints, 3).Execute() || economy.UseHint(0);
  }

  int hints = 0;
  economy.GetHints(hints);
  EXPECT_FALSE(changed);
  EXPECT_EQ(hints, 4);
  EXPECT_THAT(announced(), IsEmpty());
}

TEST_F(Balances, ANewPlayerDoesNotInheritTheOldOnes) {
  const int startingCoins = stored().coins;
  own(5, 0);

  database.ReInitialize();
  // No event is fired after the reset, so a balance of 5 still held in memory would show up here
  // as 6.
  economy.IncrementCoin();

  EXPECT_EQ(stored().coins, startingCoins + 1);
  EXPECT_TRUE(economy.CanUseHint());
}

TEST_F(Balances, AGrantCreditsItsKindAndTellsThePlayer) {
  _UserDetails expected = stored();
  EXPECT_FALSE(GrantEconomyCommand(kEconomyCoins, 0).Execute());
  // Seven of the eleven kinds credit something: three give hints, two coins, one book views and
  // one wheels. The others change and announce nothing.
  for (int kind = 0; kind <= 10; ++kind) {
    ProcessingManager::getInstance()->AddCommand(std::make_unique<GrantEconomyCommand>(_enumEconomyType(kind), 25));
  }

  player.waitUntil([&] { return player.sees("25 Hints have been credited"); }, 8);

  expected.hints += 75;
  expected.coins += 50;
  expected.bookViews += 25;
  expected.wheels += 25;
  EXPECT_EQ(stored(), expected);
  EXPECT_THAT(announced(),
              ElementsAre("Ad Reward|25 Hints have been credited", "Share Reward|25 Hints have been credited",
                          "FB Login |25 Coins have been credited", "Share Reward|25 Hints have been credited",
                          "Ad Reward|25 Book View have been credited", "Ad Reward|25 Wheel Spin have been credited",
                          "Reward Video |25 Coins have been credited"));
}

}  // namespace
