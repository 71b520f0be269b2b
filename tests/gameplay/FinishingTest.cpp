/*
 * Solves whole puzzles and follows what comes after: the celebration, the coins and stars, the
 * stored game and the rating prompt. The celebration takes time, so the tests either wait for a
 * screen or leave at a chosen moment and check that the game is paid once. Payment is compared
 * with the balance taken when the fixture was built.
 */
#include "engine/system/Clock.h"
#include "gameplay/Playing.h"
#include "support/Heard.h"

namespace {

struct Finishing : Playing {
  void finish() {
    table.solve();
    player.waitUntil([&] { return player.screen() != kViewGame; }, 4);
  }

  support::Heard<EventChildlevelCompleted> completions;
  const int coins = balances().coins;
};

TEST_F(Finishing, EachModePaysOnceAndAPictureKeepsItsBestStars) {
  // Goes first because it earns 2 stars: the easier puzzle afterwards earns 1, which must not
  // lower the record.
  player.startPuzzle({.side = 10, .rotation = true});
  finish();
  EXPECT_EQ(player.screen(), kViewGameCompleted);
  player.waitUntil([&] { return player.sees("+40"); });
  player.waitUntil([&] { return player.screen() == kViewChildlevel; });

  for (int time = 0; time < 2; ++time) {
    player.startPuzzle();
    finish();
    player.waitUntil([&] { return player.screen() == kViewChildlevel; });
  }

  ASSERT_EQ(completions.size(), 3u);
  EXPECT_EQ(completions[1].nCoinsWon, 5);
  EXPECT_TRUE(completions[2].bAlreadyCompleted);
  // 40 for the large puzzle and 5 for the first of the two small ones; the repeat pays nothing.
  EXPECT_EQ(balances().coins, coins + 45);
  EXPECT_EQ(support::Picture{}.record().starsWon, 2);
  EXPECT_EQ(support::sql("SELECT count(*) FROM PuzzleData WHERE CurrentPlayMode"), "0");
}

TEST_F(Finishing, AGameThatCannotBeSettledIsToldPaysNothingAndIsFinishedWhenContinued) {
  player.startPuzzle();
  // Makes the database refuse the update of the stars, so the game cannot be settled until the
  // trigger is dropped.
  support::sql("CREATE TRIGGER Refuse BEFORE UPDATE OF StarsWon ON Childlevel BEGIN SELECT RAISE(ABORT, 'full'); END");
  finish();
  EXPECT_EQ(player.screen(), kViewChildlevel);
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  EXPECT_THAT(completions, testing::IsEmpty());
  EXPECT_EQ(balances().coins, coins);
  // The solved game must remain the current one, or there would be nothing to continue and pay
  // later.
  EXPECT_EQ(support::sql("SELECT count(*) FROM PuzzleData WHERE CurrentPlayMode"), "1");

  support::sql("DROP TRIGGER Refuse");
  player.continuePuzzle();
  player.waitUntil([&] { return player.screen() == kViewGameCompleted; }, 6);
  EXPECT_EQ(balances().coins, coins + 5);
  EXPECT_EQ(support::Picture{}.record().starsWon, 1);
}

TEST_F(Finishing, ADailyPuzzleOf400PiecesIsPlayedMagnified) {
  const support::Picture day{.daily = true};
  player.startPuzzle({.side = 20, .picture = day});
  player.tapImage("MagnifyButton.png");
  player.tapImage("MagnifyPlusPlusButton.png");
  finish();

  EXPECT_EQ(balances().coins, coins + 50);
  EXPECT_EQ(day.record().starsWon, 3);
  // The stars belong to the daily picture alone; the ordinary one keeps its 0.
  EXPECT_EQ(support::Picture{}.record().starsWon, 0);
}

TEST_F(Finishing, TheBackButtonWaitsForTheCelebration) {
  player.startPuzzle();
  table.solve();
  player.tapImage("BackButton.png");
  // The tap on the back button has not cut the celebration short: at 3.2 seconds it still runs and
  // nothing is paid, and at 3.5 the completed screen is up.
  player.wait(3.2f);
  EXPECT_TRUE(player.sees("Completed"));
  EXPECT_EQ(balances().coins, coins);

  player.wait(0.3f);
  EXPECT_EQ(player.screen(), kViewGameCompleted);
}

TEST_F(Finishing, LeavingDuringTheCelebrationPaysThatGameAndNotTheNext) {
  const support::Picture next{.index = 1};
  for (const int side : {4, 6, 8}) {
    player.startPuzzle({.side = side});
    table.solve();
    // Sides 4, 6 and 8 leave after 0, 0.8 and 1.6 seconds.
    player.wait((side - 4) * 0.4f);  // before the signal, in the pause, under the confetti
    player.pressBack();
    player.startPuzzle({.picture = next});
    // Long enough for anything left over from the abandoned celebration to disturb the new game.
    player.wait(10);
    EXPECT_EQ(player.screen(), kViewGame);
  }

  EXPECT_EQ(balances().coins, coins + 5 + 10 + 15);
  EXPECT_EQ(support::Picture{}.record().starsWon, 1);
  EXPECT_EQ(next.record().starsWon, 0);
}

TEST_F(Playing, ARatingPromptDueOverAPuzzleLeftAtOnceWaitsForTheNextPuzzle) {
  const struct {
    int day;
    const char* way;
    std::function<void()> leave;
  } cases[] = {
      {5, "by the back button", [&] { player.tapImage("BackButton.png"); }},
      {10, "by the back key", [&] { player.pressBack(); }},
  };
  for (const auto& [day, way, leave] : cases) {
    SCOPED_TRACE(way);
    engine::clock::setTime(support::localTime(2024, 6, 15 + day));
    player.startPuzzle();
    leave();
    // The prompt comes a moment after the puzzle opens. A player who has left by then must not see
    // it, but it stays due for the next puzzle.
    player.wait(1.3f);
    EXPECT_FALSE(player.isOpen(kViewRatingPopup)) << "over view " << player.screen();

    player.startPuzzle();
    player.wait(1.3f);
    EXPECT_TRUE(player.isOpen(kViewRatingPopup));
    player.tapText("Later");
  }
}

TEST(FinishedGame, KilledBeforeItWasPaidIsPaidWhenContinued) {
  const support::TemporaryFolder data;
  // The run ends right after the last piece, before the celebration could pay, and leaves a solved
  // game in the folder.
  support::playEarlier({.dataFolder = data.path()}, [](support::Player& player) {
    player.startPuzzle();
    support::Table(player).solve();
  });

  support::Player player({.dataFolder = data.path()});
  player.continuePuzzle();
  player.waitUntil([&] { return player.sees("+5"); });
}

TEST_F(Playing, TheRatingPromptComesOnTheFifthDayAndNeverAfterAcceptance) {
  const auto isAskedOn = [&](int day) {
    engine::clock::setTime(support::localTime(2024, 6, 15 + day));
    player.startPuzzle();
    player.wait(1.3f);
    return player.isOpen(kViewRatingPopup);
  };
  EXPECT_FALSE(isAskedOn(4));
  // Must hold before going on, since the tap below needs the open prompt. "Later" puts the next
  // one off by five days, to day 10.
  ASSERT_TRUE(isAskedOn(5));
  player.tapText("Later");
  EXPECT_FALSE(isAskedOn(5));
  ASSERT_TRUE(isAskedOn(10));
  player.tapText("Lets do it!");
  EXPECT_FALSE(isAskedOn(15));
}

}  // namespace
