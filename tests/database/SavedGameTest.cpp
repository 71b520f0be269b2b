/*
 * Plays saved games through the database: a game is started, pieces are stored, and the board is
 * read back whole or as the raw cells of its table. The fixture remembers the game last started,
 * and storing and loading go to that one, so start() has to come first. The tests cover what a
 * cell's text looks like and how leniently it is read, when a game replaces, completes or refuses
 * another, and which moves survive a killed process.
 */
#include <sys/wait.h>

#include <csignal>

#include "Fixture.h"
#include "engine/system/Clock.h"
#include "support/Locale.h"

namespace {

class SavedGame : public StartedDatabase {
 protected:
  // Replaces the remembered game, whose puzzleId the call fills in. A failed ASSERT here leaves
  // only this helper; the test itself goes on.
  void start(int picture, _enumPuzzlePieceCount size, _enumPuzzlePlayMode mode = kPlayModeNormal, bool daily = false) {
    game = {.pieceCount = size, .isDailyPuzzle = daily};
    ASSERT_TRUE(db.markPuzzleStarted(picture, size, mode, 8999, game.puzzleId, daily));
  }

  bool store(const _PuzzlePieceData& piece, engine::Vec2 position = {}, int percent = 0) {
    return db.updatePuzzlePiece(game.puzzleId, game.pieceCount, percent, &piece, position, piece.groupId, {},
                                game.isDailyPuzzle);
  }

  // Loads into a copy, so the remembered game stays without pieces and each call reads the table
  // afresh. The result is indexed by column, then row.
  auto board() {
    _GameData loaded = game;
    EXPECT_TRUE(db.getGameData(loaded));
    return loaded.pieces;
  }

  // The lookup succeeds even when the picture has no game; the state then keeps its default
  // values.
  _PuzzleGameState stateOf(int picture, bool daily = false) {
    _PuzzleGameState state;
    EXPECT_TRUE(db.isExistingGamePresent(picture, state, daily));
    return state;
  }

  static std::string gameRow(int puzzleId) {
    return sql("SELECT CurrentPlayMode, Started, Percent, PuzzleShapeId FROM PuzzleData WHERE PuzzleId = " +
               std::to_string(puzzleId));
  }

  _GameData game;
};

TEST_F(SavedGame, EveryBoardStartsInTheTrayAndTakesAllItsPiecesAtOnce) {
  for (const bool daily : {false, true}) {
    for (const auto size : kGridSizes) {
      start(7, size, kPlayModeRotation, daily);
      // The puzzle id is the picture times 100 plus the size: picture 7 on a 4x4 grid gives 704.
      EXPECT_EQ(stateOf(7, daily),
                (_PuzzleGameState{700 + size, daily ? 4 : 2, 7, 0, 0, 8999, size, kPlayModeRotation}));

      auto expected = board();
      std::vector<_PieceData> pieces;
      for (int cell = 0; cell < size * size; ++cell) {
        // Cells run along the rows: with size 4, cell 6 is column 2, row 1.
        _PieceData& piece = expected.at(cell % size).at(cell / size);
        ASSERT_EQ(piece, (_PieceData{cell % size, cell / size}));
        // The fractions are exact in binary and fit the two decimals that a cell keeps, so they
        // can be compared for equality. Cell 0 also shows that 0 is a real group.
        piece = {piece.column, piece.row, cell, {cell + 0.25f, -3}, {4, 5.5f}, 270, false, true};
        pieces.push_back(piece);
      }
      EXPECT_TRUE(db.updatePuzzleBatch(game.puzzleId, size, 0, pieces, daily));
      EXPECT_EQ(board(), expected);
    }
  }
}

TEST_F(SavedGame, MovesSurviveUnderADecimalCommaLocale) {
  // Commas separate the fields of a cell, so a number written with a decimal comma would split in
  // two.
  support::useDecimalCommaLocale();
  start(1, kGrid4x4);
  EXPECT_TRUE(store({.column = 2, .row = 3, .locked = true, .onBoard = true}));
  EXPECT_TRUE(store({.column = 0, .row = 1, .onBoard = true, .rotation = 90}, {12.5f, -3}));
  EXPECT_TRUE(store({.column = 1, .row = 0}, {9, 9}));
  // The group and its position come from the call: the piece's own 9 and empty position give way
  // to 2 and 7.75, 8.
  EXPECT_TRUE(db.updatePuzzleGroup(104, kGrid4x4, 5, {{3, 0, 9, {0.254f, 1000}, {}, 180, true}}, 2, {7.75f, 8}, false));
  EXPECT_TRUE(db.updatePuzzleBatch(104, kGrid4x4, 6, {{.column = 3, .row = 3, .locked = true}}, false));
  helper.CloseDBConnection();

  // A locked piece is stored as 1 and one in the tray as 0, so the position 9, 9 given for the
  // latter is lost. A loose piece keeps x, y, rotation, group and the group's position; 0.254 is
  // rounded to 0.25.
  EXPECT_EQ(sql("SELECT Col_2_3, Col_0_1, Col_1_0, Col_3_0, Col_3_3 FROM PuzzleData_4_4"),
            "1|12.50,-3.00,90,-1,0.00,0.00,|0|0.25,1000.00,180,2,7.75,8.00,|0");
  EXPECT_EQ(gameRow(104), "1|1647345600|6|8999");
  auto pieces = board();
  EXPECT_EQ(pieces[2][3], (_PieceData{.column = 2, .row = 3, .locked = true, .onBoard = true}));
  EXPECT_EQ(pieces[0][1], (_PieceData{0, 1, kNoGroup, {12.5f, -3}, {}, 90, false, true}));
  EXPECT_EQ(pieces[1][0], (_PieceData{1, 0}));
  EXPECT_EQ(pieces[3][0], (_PieceData{3, 0, 2, {0.25f, 1000}, {7.75f, 8}, 180, false, true}));
}

TEST_F(SavedGame, OddCellsAreReadLenientlyAndMalformedOnesLieInTheTray) {
  const _PieceData inTray{0, 0};
  const _PieceData loose{0, 0, kNoGroup, {1, 2}, {}, 90, false, true};
  // Leading blanks, trailing letters and fractions of whole numbers are dropped, and a field of
  // letters reads as 0. Without a group, whatever follows the fourth field is ignored; with one,
  // two more fields are needed, each closed by a comma. An empty field, nan, infinity or 1e39,
  // which is too large for a float, puts the piece in the tray. So does group 4294967295, which
  // would turn into -1, no group, if cut to 32 bits.
  const std::pair<std::string, _PieceData> cases[] = {
      {"1,2,90,-1,", loose},
      {"1,2,90,-1,5,nan,more", loose},
      {" +1px,0.2e1,90.9,-1,", loose},
      {"a,b,c,d,e,f,", {.column = 0, .row = 0, .groupId = 0, .onBoard = true}},
      {"1,2,90,3,", inTray},
      {"1,2,90,3,4,", inTray},
      {"1,2,90,3,4,5", inTray},
      {"1,,90,-1,", inTray},
      {"2", inTray},
      {"nan,2,90,-1,", inTray},
      {"1,-inf,90,-1,", inTray},
      {"1,2,90,3,1e39,5,", inTray},
      {"1,2,90,4294967295,4,5,", inTray}};
  start(1, kGrid4x4);
  for (const auto& [cell, expected] : cases) {
    sql("UPDATE PuzzleData_4_4 SET Col_0_0 = '" + cell + "'");
    EXPECT_EQ(board()[0][0], expected) << cell;
  }
  EXPECT_EQ(loggedErrors(), 0);
}

TEST_F(SavedGame, ANewGameAbandonsTheOldOneOfThatPictureOnly) {
  start(2, kGrid4x4);
  start(1, kGrid4x4);
  EXPECT_TRUE(store({.column = 0, .row = 0, .locked = true}, {}, 6));
  // A daily game of the same picture leaves the ordinary one running.
  start(1, kGrid8x8, kPlayModeNormal, /*daily=*/true);
  EXPECT_EQ(stateOf(1).puzzleId, 104);

  start(1, kGrid6x6);
  // Mode, start, percent and shape of the abandoned game are all cleared.
  EXPECT_EQ(gameRow(104), "0|0|0|0");
  EXPECT_EQ(stateOf(2).puzzleId, 204);

  start(1, kGrid4x4);
  // The piece locked in the first 4x4 game must not return with the new one.
  EXPECT_FALSE(board()[0][0].locked);
}

TEST_F(SavedGame, CompletionMarksItsModeAndDropsTheBoard) {
  const auto completed = [&](_enumPuzzlePieceCount size) {
    // Starting from -1 shows that the call sets all three values.
    int rotation = -1, normal = -1, mode = -1;
    EXPECT_TRUE(db.getCurrentPlayMode(size, 1, rotation, normal, mode, false));
    return std::tuple(rotation, normal, mode);
  };
  start(1, kGrid4x4);
  EXPECT_TRUE(store({.column = 0, .row = 0, .locked = true}, {}, 100));
  EXPECT_TRUE(db.markPuzzleCompleted(1, 104, kGrid4x4, true, false, false));
  // Unlike an abandoned game, a completed one keeps its start, percent and shape; only the mode
  // goes back to 0.
  EXPECT_EQ(gameRow(104), "0|1647345600|100|8999");
  EXPECT_EQ(stateOf(1), _PuzzleGameState{});
  EXPECT_TRUE(board().empty());

  start(1, kGrid4x4, kPlayModeRotation);
  // Starting again in rotation mode keeps the mark for normal mode.
  EXPECT_EQ(completed(kGrid4x4), std::tuple(0, 1, 2));
  EXPECT_TRUE(db.markPuzzleCompleted(1, 104, kGrid4x4, false, true, false));
  EXPECT_EQ(completed(kGrid4x4), std::tuple(1, 1, 0));
  EXPECT_EQ(completed(kGrid6x6), std::tuple(0, 0, 0));
}

TEST_F(SavedGame, AGameThatCouldNotBeSavedDoesNotStart) {
  start(1, kGrid4x4);
  sql("DELETE FROM PuzzleData WHERE PuzzleId = 106");
  int puzzleId = 5;
  EXPECT_FALSE(db.markPuzzleStarted(0, kGrid4x4, kPlayModeNormal, 0, puzzleId, false));
  EXPECT_FALSE(db.markPuzzleStarted(1, _enumPuzzlePieceCount{5}, kPlayModeNormal, 0, puzzleId, false));
  // A bad picture or size is turned down before the id is touched, whereas the failed save below
  // resets it.
  EXPECT_EQ(puzzleId, 5);
  EXPECT_FALSE(db.markPuzzleStarted(1, kGrid6x6, kPlayModeNormal, 0, puzzleId, false));
  EXPECT_EQ(puzzleId, kNoPuzzleId);
  // The running 4x4 game is not given up for one that could not be recorded.
  EXPECT_EQ(stateOf(1).puzzleId, 104);

  sql("DROP TABLE PuzzleData_8_8");
  EXPECT_FALSE(db.markPuzzleStarted(2, kGrid8x8, kPlayModeNormal, 0, puzzleId, false));
  EXPECT_EQ(stateOf(2), _PuzzleGameState{});
}

TEST_F(SavedGame, AMoveWithoutACellStoresNoPercent) {
  start(1, kGrid4x4);
  EXPECT_FALSE(db.updatePuzzlePiece(104, kGrid4x4, 50, nullptr, {}, kNoGroup, {}, false));
  EXPECT_FALSE(db.updatePuzzleGroup(104, kGrid4x4, 50, {}, 0, {}, false));
  EXPECT_FALSE(db.updatePuzzleBatch(104, kGrid4x4, 50, {}, false));
  EXPECT_FALSE(store({.column = 4, .row = 0}, {}, 50));

  game.pieceCount = _enumPuzzlePieceCount{5};
  EXPECT_FALSE(store({.column = 0, .row = 0}, {}, 50));
  EXPECT_FALSE(db.getGameData(game));
  EXPECT_EQ(loggedErrors(), 1);
  // Each refused call above carried 50 percent, yet the row still says 0.
  EXPECT_EQ(gameRow(104), "1|1647345600|0|8999");
}

TEST_F(SavedGame, TheLatest24GamesAreListedByPictureWithTheirPercent) {
  for (int picture = 30; picture >= 1; --picture) {
    // Gives each game its own start time. Counting down makes pictures 24 to 1 the latest, so
    // sorting by start would list them differently.
    engine::clock::advance(1);
    start(picture, kGrid4x4);
    EXPECT_TRUE(store({.column = 0, .row = 0}, {}, picture + 40));
  }

  // The entry already in the list must stay in front, which also makes each index equal its
  // picture.
  std::vector<_ChildlevelData> listed{{.pointsWon = 7}};
  EXPECT_TRUE(db.getPendingGamesData(listed));
  ASSERT_EQ(listed.size(), 25u);
  EXPECT_EQ(listed[0].pointsWon, 7);
  for (int picture = 1; picture <= 24; ++picture) {
    EXPECT_EQ(std::pair(listed[picture].childlevelId, listed[picture].pointsWon), std::pair(picture, picture + 40));
  }
}

TEST_F(SavedGame, AKilledProcessLosesNoMoveThatWasReportedStored) {
  constexpr int kCells = 400;
  // Move 45 goes to column 2, row 5, and move 445 to the same cell again.
  const auto pieceFor = [](int move) {
    return _PuzzlePieceData{.column = move % kCells / 20, .row = move % 20, .onBoard = true};
  };
  start(1, kGrid20x20);
  EXPECT_EQ(sql("PRAGMA synchronous"), "2");  // what a kill cannot show: commits also outlast the power

  int next = 0;
  // The longest round fills the log, which is then folded into the file and reused.
  for (const int movesBeforeKill : {1, 40, 450}) {
    // An SQLite connection must not be carried across a fork; parent and child each open their
    // own.
    helper.CloseDBConnection();
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      // The child sends one byte after each move reported as stored, and stops at the first
      // failure. It leaves through _exit so that it does not run on into the parent's tests.
      close(reports[0]);
      while (store(pieceFor(next), {static_cast<float>(next), 0}) && write(reports[1], "!", 1) == 1) ++next;
      _exit(1);
    }
    // While the parent held this end open, the read below would never see the end of the pipe.
    close(reports[1]);
    char report;
    for (int moves = 1; read(reports[0], &report, 1) == 1; ++moves, ++next) {
      // Bytes already in the pipe are still counted after the kill, so next covers every reported
      // move.
      if (moves == movesBeforeKill) kill(child, SIGKILL);
    }
    close(reports[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Tells the kill apart from a child that gave up because a store failed.
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
    auto pieces = board();
    // The move that was under way may have replaced the oldest one.
    for (int move = std::max(0, next - kCells + 1); move < next; ++move) {
      // The x position carries the move's number, so an older move left in the cell is noticed.
      // With next at 491, moves 92 to 490 are checked, since the unreported 491 may have
      // overwritten 91.
      const _PieceData& piece = pieces[pieceFor(move).column][pieceFor(move).row];
      ASSERT_TRUE(piece.onBoard && piece.position.x == move) << "move " << move;
    }
  }
}

}  // namespace
