/*
 * Buys a collection through its prompt and compares several accounts of the purchase: the coins
 * and the Bought flag in the database, the locks on the pictures, and the texts on the screen. The
 * fixture starts each test with the prompt open and the collection unbought. Failures come from a
 * trigger, from a disk that fills up, or from a row changed while the screen still shows the old
 * state.
 */
#include <gmock/gmock.h>

#include "database/LocalDBHelper.h"
#include "economy/EconomyManager.h"
#include "support/Database.h"
#include "support/FaultyDisk.h"
#include "support/LibraryScreens.h"

using namespace support;
using testing::Contains;

namespace {

constexpr int kCost = 240;

// At the prompt for a collection of four pictures.
class Buying : public testing::Test {
 protected:
  // Goes from the library down to the pictures; a tap on the first one opens the prompt, since the
  // collection is not bought yet.
  Buying() {
    tapTile(player, "Landscapes");
    tapTile(player, "High Country");
    openPrompt();
    player.wait(1);
  }

  void openPrompt() {
    tapTile(player, 0);
    player.wait(0.3f);
  }

  // Adds the difference to the stored amount, so a lower target subtracts: going from 1200 to 240
  // is an increment of -960.
  static void setCoins(int amount) { EconomyManager::getInstance()->IncrementCoins(amount - coins(), false); }
  static int coins() { return std::stoi(sql("SELECT Coins FROM UserData")); }
  static bool bought() { return sql("SELECT Bought FROM Sublevel WHERE Name = 'High Country'") == "1"; }
  std::size_t locks() const { return player.images("PriceLock.png").size(); }
  engine::Vec2 unlockButton() const { return centreOf(player.image("PlayButton.png")); }

  // Moves on by just three steps, so that the next press can arrive while this one is still being
  // acted upon.
  void pressWithoutWaiting(engine::Vec2 point) {
    player.touchDown(point);
    player.touchUp(point);
    player.step(3);
  }

  Player player;
};

TEST_F(Buying, TheLastCoinsBuyItAndTheLocksBurstInTurn) {
  setCoins(kCost);
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"High Country", "240", "4 Puzzles"}));
  player.takeSounds();

  player.tap(unlockButton());

  EXPECT_TRUE(bought());
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(player.sees("0"));
  EXPECT_THAT(player.device().analytics(), Contains("LogSpendIAP|Coins|Collection|240|2|0"));
  // Puts each check between two bursts: four locks after 0.25 seconds, three after 0.45, and none
  // after 1.05.
  player.wait(0.25f);
  for (std::size_t left = 4; left > 0; --left) {
    EXPECT_EQ(locks(), left);
    player.wait(0.2f);
  }
  EXPECT_EQ(locks(), 0u);
  EXPECT_THAT(player.takeSounds(), Contains("effect sounds/sfx/leveloverfirework1.mp3").Times(4));
  player.waitUntil([&] { return player.sees("High Country Set has been unlocked"); });

  player.tapImage("BackButton.png");
  waitForThumbnails(player);
  EXPECT_EQ(player.images("CoinSmall.png").size(), 1u) << "only the third collection still has a price";
}

TEST_F(Buying, OneCoinTooFewOnlyBringsAToast) {
  setCoins(kCost - 1);

  player.tap(unlockButton());
  player.waitUntil([&] { return player.sees("Not enough coins to unlock, please buy coins to unlock"); });

  EXPECT_FALSE(bought());
  EXPECT_EQ(coins(), kCost - 1);
  EXPECT_EQ(locks(), 4u);
}

TEST_F(Buying, TwoQuickPressesPayOnce) {
  const int before = coins();

  pressWithoutWaiting(unlockButton());
  pressWithoutWaiting(unlockButton());
  player.wait(1);

  EXPECT_TRUE(bought());
  EXPECT_EQ(coins(), before - kCost);
}

TEST_F(Buying, ThePromptDoesNotOutstayItsScreen) {
  // Closes the fixture's prompt, then taps a picture and leaves at once, so that a new prompt
  // opens while its screen is on the way out.
  player.pressBack();
  pressWithoutWaiting(centreOf(tiles(player).front().get()));
  pressWithoutWaiting(centreOf(player.image("BackButton.png")));
  player.step(7);
  // Unless the prompt did open, its absence below would prove nothing.
  ASSERT_TRUE(player.isOpen(kViewPromptBuyPopup));

  player.wait(0.2f);

  EXPECT_EQ(player.screen(), kViewSublevel);
  EXPECT_FALSE(player.isOpen(kViewPromptBuyPopup));
}

TEST_F(Buying, APurchaseThatCannotBeStoredTakesNoCoinsAndSaysSo) {
  const int before = coins();
  // Refuses only the update of Bought. FAIL does not undo earlier statements of a transaction, so
  // coins taken before it come back only through a rollback.
  sql("CREATE TRIGGER Refuse BEFORE UPDATE OF Bought ON Sublevel BEGIN SELECT RAISE(FAIL, 'disk full'); END");

  player.tap(unlockButton());
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);

  EXPECT_EQ(coins(), before);
  // Pins the manager's own balance from both sides: it can pay exactly the old amount and not one
  // coin more.
  EXPECT_TRUE(EconomyManager::getInstance()->CanUseCoinsToBuyColl(before));
  EXPECT_FALSE(EconomyManager::getInstance()->CanUseCoinsToBuyColl(before + 1));
  EXPECT_EQ(locks(), 4u);
  openPrompt();
  EXPECT_TRUE(player.isOpen(kViewPromptBuyPopup));
}

// A purchase whose commit failed but reached the file was paid for, and is shown so: a second tap charges nothing.
TEST_F(Buying, OneThatFailedButReachedTheFileIsShownBoughtAndNotPaidAgain) {
  const int before = coins();
  support::FaultyDisk disk;
  disk.takeOverTheGamesFile();
  // Armed right before the tap, so that the sync that fails belongs to the purchase.
  disk.fillUpAtNextSync();

  player.tap(unlockButton());
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  player.wait(2);
  disk.makeRoom();

  EXPECT_TRUE(bought());
  EXPECT_EQ(coins(), before - kCost);
  EXPECT_TRUE(player.sees(std::to_string(before - kCost)));
  EXPECT_EQ(locks(), 0u);
  openPrompt();
  EXPECT_FALSE(player.isOpen(kViewPromptBuyPopup));
  EXPECT_EQ(coins(), before - kCost);
}

// The file holds it as bought, though the screen was shown it for sale: neither the prompt nor a tap on it charges.
TEST_F(Buying, OneThatTheFileHoldsAsBoughtIsNeverChargedNorOffered) {
  const int before = coins();
  // Writes past the game, whose screen goes on offering the collection.
  const auto buyInTheFile = [] { sql("UPDATE Sublevel SET Bought = 1 WHERE Name = 'High Country'"); };
  buyInTheFile();
  player.tap(unlockButton());
  player.wait(1);
  EXPECT_EQ(coins(), before);
  // The locks go although nothing was charged: the screen now follows the file.
  EXPECT_EQ(locks(), 0u);

  player.tapImage("BackButton.png");
  // Puts the collection up for sale again until its screen is open. This time the tap on a picture
  // has to notice the change, and it leads on to the game options instead of the prompt.
  sql("UPDATE Sublevel SET Bought = 0 WHERE Name = 'High Country'");
  waitForThumbnails(player);
  tapTile(player, "High Country");
  buyInTheFile();
  openPrompt();
  EXPECT_FALSE(player.isOpen(kViewPromptBuyPopup));
  EXPECT_EQ(player.screen(), kViewGameOptions);
  EXPECT_EQ(coins(), before);
}

TEST_F(Buying, ClosingThePromptBuysNothing) {
  player.tapImage("PopupCloseButton.png");
  EXPECT_FALSE(player.isOpen(kViewPromptBuyPopup));

  openPrompt();
  // The back key follows the press within three steps, and closing the prompt must call off the
  // purchase.
  pressWithoutWaiting(unlockButton());
  player.pressBack();
  player.wait(1);

  EXPECT_EQ(player.screen(), kViewChildlevel);
  EXPECT_FALSE(bought());
}

}  // namespace
