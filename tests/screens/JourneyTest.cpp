/*
 * Plays the game the way a person would, tap by tap, against the real catalogue. One test carries
 * a single player through a finished puzzle, a purchase, an interrupted puzzle and the next day,
 * so later steps start from what earlier ones left, above all the coin balance. The other goes
 * round the tabs and tries the header's buttons on them. The helpers start and finish puzzles
 * through the shared Player and Table.
 */
#include <gmock/gmock.h>

#include "support/LibraryScreens.h"
#include "support/Table.h"

using namespace support;

namespace {

// With the real catalogue and the content server, and everything by touch.
class NewPlayer : public testing::Test {
 protected:
  void waitFor(_viewtypes screen) {
    player.waitUntil([&] { return player.screen() == screen; });
  }

  // Taps a tile and then the button that starts its puzzle.
  template <class Tile>
  void play(Tile tile, const std::string& button) {
    tapTile(player, tile);
    // A failed assertion here ends only this helper, and the test itself goes on.
    ASSERT_EQ(player.screen(), kViewGameOptions);
    player.waitForDownloads();
    player.wait(0.3f);
    // A puzzle already begun opens this popup instead, and then there is nothing to choose before
    // the button is tapped.
    if (!player.isOpen(kViewChooseContinuePopup)) choose(player, 4);
    player.tapText(button);
    waitFor(kViewGame);
  }

  void solveAndReturnTo(_viewtypes pictures) {
    table.solve();
    waitFor(pictures);
    waitForThumbnails(player);
    // Holds only where no other finished picture is on the screen.
    EXPECT_EQ(player.images("StarFilledHolder.png").size(), 1u);
  }

  std::string balance() const { return player.shown<HeaderBar>().at(0)->balanceLabel()->text(); }

  Player player{{.time = localTime(2024, 6, 15)}};
  Table table{player};
};

TEST_F(NewPlayer, PlaysBuysContinuesAndComesBackTheNextDay) {
  tapTile(player, "Landscapes");
  tapTile(player, "By the Water");
  play(1, "Start");
  solveAndReturnTo(kViewChildlevel);
  EXPECT_TRUE(tiles(player)[1]->covers(centreOf(player.image("StarFilledHolder.png"))));
  EXPECT_EQ(balance(), "1205");

  player.tapImage("BackButton.png");
  tapTile(player, "High Country");
  tapTile(player, 0);
  player.wait(0.3f);
  player.tapImage("PlayButton.png");
  // The purchase costs 240 coins: 1205 - 240 = 965.
  EXPECT_EQ(balance(), "965");

  play(0, "Start");
  table.solve(12);
  const auto leftAs = table.layout();
  player.pressBack();
  player.tapImage("MyPuzzleDown.png");
  waitForThumbnails(player);
  // The finished puzzle is not listed, only the one left partway.
  EXPECT_EQ(tiles(player).size(), 1u);
  EXPECT_TRUE(player.sees("25 %"));
  play(0, "Continue");
  EXPECT_EQ(table.layout(), leftAs);

  player.pressBack();
  player.tapImage("DPDown.png");
  tapTile(player, "2024");
  tapTile(player, "June");
  // The clock still stands at 15 June, so this tap must not leave the screen.
  tapTile(player, "16 June");
  EXPECT_EQ(player.screen(), kViewDPChildlevel);
  play("15 June", "Start");
  solveAndReturnTo(kViewDPChildlevel);
  EXPECT_EQ(balance(), "970");

  player.comeBackAt(localTime(2024, 6, 16));
  player.tapImage("RedFullBox.png");
  player.waitUntil([&] { return !player.isOpen(kViewDailyRewardPopup); });
  // The day's reward adds 20 to the 970 of the day before.
  EXPECT_EQ(balance(), "990");
  play("16 June", "Start");
}

TEST_F(NewPlayer, FindsTheHeadersButtonsOnEveryTabAndTheNoticeOnlyOnce) {
  const std::pair<const char*, _viewtypes> tabs[] = {
      {"DPDown.png", kViewDPLevel}, {"MyPuzzleDown.png", kViewLaunch}, {"CategoriesDown.png", kViewLevel}};
  for (const auto& [tab, screen] : tabs) {
    // Empties the record, so that the count below covers this tab alone.
    player.takeSounds();
    player.tapImage(tab);
    // Tapping the selected tab again must neither change the screen nor start the music a second
    // time.
    player.tapImage("SelectedUp.png");
    EXPECT_EQ(player.screen(), screen);
    EXPECT_THAT(player.takeSounds(), testing::Contains(testing::StartsWith("music sounds/")).Times(1));
    EXPECT_FALSE(player.isOpen(kViewConsentPopup));

    for (const auto& [button, popup] :
         {std::pair{"InviteFriends.png", kViewInviteUserPopup}, {"SettingsButton.png", kViewSettingsPopup}}) {
      player.tapImage(button);
      EXPECT_TRUE(player.isOpen(popup)) << button;
      player.pressBack();
    }
    player.tapImage("Tutorial.png");
  }
  EXPECT_EQ(player.openedUrls().size(), 3u);
}

}  // namespace
