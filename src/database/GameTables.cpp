/*
 * Starts, finds, finishes and lists puzzles by way of two kinds of table: a game table with the
 * mode, start time and completion flags, and board tables, chosen by size and daily flag, for the
 * saved moves. A nonzero CurrentPlayMode marks a game as in progress, and the searches for open
 * games filter by it. Game rows are only updated here, never inserted, so a picture and size
 * without one cannot be started.
 */
#include <span>

#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"
#include "engine/system/Clock.h"

using namespace database;

namespace {

constexpr int kPendingGamesListed = 24;

// Needs a size that has a board table, since the name is built into the SQL. MarkPuzzleStarted
// checks this first.
Statement deleteBoard(int puzzleId, _enumPuzzlePieceCount size, bool daily) {
  return {"DELETE FROM " + boardTable(size, daily) + " WHERE PuzzleId = ?", {puzzleId}};
}

// PuzzleType stores the pieces per side, so kGrid6x6 is bound as 6.
Statement selectGame(const std::string& columns, int childlevelId, _enumPuzzlePieceCount size, bool daily) {
  return {"SELECT " + columns + " FROM " + gameTable(daily) + " WHERE Childlevelid = ? AND PuzzleType = ?",
          {childlevelId, size}};
}

}  // namespace

bool LocalDBHelper::IsExistingGamePresent(int childlevelId, _PuzzleGameState& state, bool daily) {
  const Statement query{
      "SELECT Childlevelid, SublevelId, PuzzleId, PuzzleType, RotateComplete, NormalComplete, CurrentPlayMode, "
      "PuzzleShapeId FROM " +
          gameTable(daily) + " WHERE Childlevelid = ? AND CurrentPlayMode <> 0",
      {childlevelId}};
  // The outputs must follow the order of the selected columns. Without a row they keep the
  // caller's values.
  return readInto(query, state.childlevelId, state.sublevelId, state.puzzleId, state.puzzleType, state.rotateComplete,
                  state.normalComplete, state.playMode, state.shapeId)
      .completedQuery();
}

bool LocalDBHelper::MarkPuzzleStarted(int childlevelId, _enumPuzzlePieceCount size, _enumPuzzlePlayMode mode,
                                      int shapeId, int& puzzleId, bool daily) {
  if (childlevelId == 0 || boardTable(size, daily).empty()) return false;
  // Stays kNoPuzzleId when the query finds no row, which tells a missing game from a failed query.
  int gameId = kNoPuzzleId;
  if (!readInto(selectGame("PuzzleId", childlevelId, size, daily), gameId).completedQuery()) return false;
  if (gameId == kNoPuzzleId || mode == kPlayModeNone) {
    puzzleId = kNoPuzzleId;
    return false;
  }

  // The mode is set last: wherever the run is cut short, no game is in progress without a fresh board to take its
  // moves.
  const std::string update = "UPDATE " + gameTable(daily);
  const auto now = static_cast<std::uint32_t>(engine::clock::now());
  // The first statement covers all sizes of the picture, so starting 8x8 also ends an open 6x6
  // game. The old board goes before the empty one is inserted under the same id.
  const bool started = UpdateDBData({
      {update + " SET CurrentPlayMode = 0, Started = 0, Percent = 0, PuzzleShapeId = 0 WHERE Childlevelid = ?",
       {childlevelId}},
      deleteBoard(gameId, size, daily),
      {"INSERT INTO " + boardTable(size, daily) + " (PuzzleId) VALUES (?)", {gameId}},
      {update + " SET CurrentPlayMode = ?, Started = ?, PuzzleShapeId = ? WHERE PuzzleId = ?",
       {mode, now, shapeId, gameId}},
  });
  if (started) puzzleId = gameId;
  return started;
}

bool LocalDBHelper::MarkPuzzleCompleted(int childlevelId, int puzzleId, _enumPuzzlePieceCount size, bool normal,
                                        bool rotation, bool daily) {
  if (childlevelId == 0) return false;
  const std::string update = "UPDATE " + gameTable(daily);
  std::vector<Statement> run;
  // Normal wins if both flags are set. With neither, the game row stays untouched and only the
  // board is deleted.
  if (normal || rotation) {
    const std::string flag = normal ? "NormalComplete" : "RotateComplete";
    run.push_back({update + " SET CurrentPlayMode = 0 WHERE Childlevelid = ?", {childlevelId}});
    run.push_back({update + " SET " + flag + " = 1 WHERE PuzzleId = ?", {puzzleId}});
  }
  // Comes last, so that a run cut short leaves at most an unused board, which the next start of
  // this puzzle deletes.
  if (puzzleId != kNoPuzzleId) run.push_back(deleteBoard(puzzleId, size, daily));
  return UpdateDBData(run);
}

bool LocalDBHelper::GetCurrentPlayMode(_enumPuzzlePieceCount size, int childlevelId, int& rotateComplete,
                                       int& normalComplete, int& playMode, bool daily) {
  const Statement query = selectGame("RotateComplete, NormalComplete, CurrentPlayMode", childlevelId, size, daily);
  return readInto(query, rotateComplete, normalComplete, playMode).completedQuery();
}

bool LocalDBHelper::GetPendingGamesData(std::vector<_ChildlevelData>& pictures) {
  // Both queries below share this text and limit so that they pick the same games; PuzzleId
  // settles equal start times.
  const std::string latest = " FROM PuzzleData WHERE CurrentPlayMode <> 0 ORDER BY Started DESC, PuzzleId DESC LIMIT ?";
  std::map<int, int> percentByPicture;
  const ReadResult games = read({"SELECT Childlevelid, Percent" + latest, {kPendingGamesListed}}, [&](Row& row) {
    // Read in a statement of its own because columns come from left to right, while an assignment
    // evaluates its right side first.
    const int childlevelId = row.nextInt();
    percentByPicture[childlevelId] = row.nextInt();
  });

  const std::size_t first = pictures.size();
  const ReadResult listed = readPictures(
      {"Childlevel WHERE Childlevelid IN (SELECT Childlevelid" + latest + ")", {kPendingGamesListed}}, pictures);
  // Skips the pictures that were in the list before: with 3 there already, the loop begins at
  // index 3.
  for (_ChildlevelData& picture : std::span(pictures).subspan(first))
    picture.pointsWon = percentByPicture[picture.childlevelId];
  return games.completedQuery() || listed.completedQuery();
}
