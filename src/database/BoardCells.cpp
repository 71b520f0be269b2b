/*
 * Saves and restores the pieces of a board, one text per cell. The text is "0" for the tray, "1"
 * for a locked piece, or six comma-separated fields for a loose one, written by looseCell and read
 * back through ParseStringForData. GetGameData walks the cells in the order in which cellColumns
 * names them. The three update methods gather their cells in a Move, which hands them to
 * UpdateDBData together with the percent.
 */
#include <utility>

#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"
#include "database/TextFields.h"
#include "engine/system/Format.h"

using namespace database;

namespace {

// Any other text describes a loose piece. An empty cell, as on a fresh board, is in the tray too.
constexpr char kInTray[] = "0";
constexpr char kLocked[] = "1";

// A piece at (12.5, 40) turned by 90 in group 3 at (100, 80) becomes
// "12.50,40.00,90,3,100.00,80.00,". Positions are rounded to two decimals, so a restored piece can
// differ slightly from the one saved.
std::string looseCell(engine::Vec2 position, int rotation, int groupId, engine::Vec2 groupPosition) {
  return engine::format("%.2f,%.2f,%d,%d,%.2f,%.2f,", position.x, position.y, rotation, groupId, groupPosition.x,
                        groupPosition.y);
}

// Takes a cell's fields from the front. Each must be there and fit its output.
class CellReader {
 public:
  // The fields are views into the cell's text, which must outlive the reader.
  explicit CellReader(std::string_view cell) : fields_(commaFields(cell)) {}

  bool take(engine::Vec2& point) { return take(point.x) && take(point.y); }

  bool take(float& output) {
    const auto number = hasField() ? leadingDecimal(fields_[next_++]) : std::nullopt;
    if (number) output = *number;
    return number.has_value();
  }

  bool take(int& output) {
    if (!hasField()) return false;
    const std::int64_t number = leadingInteger(fields_[next_++]);
    // A number beyond the range of int, such as 3000000000, fails the cell instead of being cut
    // down to a wrong value.
    if (!std::in_range<int>(number)) return false;
    output = static_cast<int>(number);
    return true;
  }

 private:
  bool hasField() const { return next_ < fields_.size() && !fields_[next_].empty(); }

  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
};

void applyCell(const std::string& cell, _PieceData& piece) {
  if (cell.empty()) return;
  // Parsing fills a fresh piece, so a cell that fails halfway leaves nothing of its first fields
  // in `piece`.
  _PieceData loose{.column = piece.column, .row = piece.row, .onBoard = true};
  if (LocalDBHelper::ParseStringForData(cell, loose)) {
    piece = loose;
  } else {
    // A single field cannot fill a position, so "0" and "1" both end up here. "1" sets both flags;
    // any other unreadable text clears both and puts the piece back in the tray.
    piece.onBoard = piece.locked = cell == kLocked;
  }
}

std::string selectCells(const std::string& table, _enumPuzzlePieceCount size) {
  return table.empty() ? "" : "SELECT " + cellColumns(size) + " FROM " + table + " WHERE PuzzleId = ?";
}

// A move is one update for all of its cells, so a group is never stored by halves, and one for the percent.
class Move {
 public:
  void setCell(int column, int row, std::string text) {
    // Two cells give "Col_0_1 = ?, Col_0_2 = ?". The values are added in the same order, which is
    // what ties each one to its placeholder.
    cells_.sql += (cells_.sql.empty() ? "" : ", ") + LocalDBHelper::GetPuzzleColumnName(column, row) + " = ?";
    cells_.values.emplace_back(std::move(text));
  }

  bool store(LocalDBHelper& helper, int puzzleId, _enumPuzzlePieceCount size, int percent, bool daily) {
    const std::string table = boardTable(size, daily);
    // With no cells or no table for the size, nothing is written, not even the percent.
    if (cells_.values.empty() || table.empty()) return false;
    Statement update{"UPDATE " + table + " SET " + cells_.sql + " WHERE PuzzleId = ?", cells_.values};
    // Bound last, because its placeholder comes after those of the cells.
    update.values.emplace_back(puzzleId);
    return helper.UpdateDBData(
        {update, {"UPDATE " + gameTable(daily) + " SET Percent = ? WHERE PuzzleId = ?", {percent, puzzleId}}});
  }

 private:
  Statement cells_;
};

}  // namespace

std::string LocalDBHelper::GetPuzzleTableName(_enumPuzzlePieceCount size) { return boardTable(size, false); }
std::string LocalDBHelper::GetDPPuzzleTableName(_enumPuzzlePieceCount size) { return boardTable(size, true); }
std::string LocalDBHelper::GetPuzzleColumnName(int column, int row) { return cellColumn(column, row); }
std::string LocalDBHelper::GetPuzzleQuery(_enumPuzzlePieceCount size) {
  return selectCells(GetPuzzleTableName(size), size);
}
std::string LocalDBHelper::GetDPPuzzleQuery(_enumPuzzlePieceCount size) {
  return selectCells(GetDPPuzzleTableName(size), size);
}

// The group position is required only for a piece in a group. On failure the fields read so far
// stay in `piece`, so pass one that can be thrown away, as applyCell does.
bool LocalDBHelper::ParseStringForData(const std::string& cell, _PieceData& piece) {
  CellReader reader(cell);
  return reader.take(piece.position) && reader.take(piece.rotation) && reader.take(piece.groupId) &&
         (piece.groupId == kNoGroup || reader.take(piece.groupPosition));
}

bool LocalDBHelper::GetGameData(_GameData& game) {
  const auto readBoard = [&](Row& cells) {
    for (int column = 0; column < game.pieceCount; ++column) {
      // Rows must be the inner loop, to match cellColumns: on a board of size 4, cell 6 is column
      // 1, row 2.
      for (int row = 0; row < game.pieceCount; ++row) {
        _PieceData& piece = game.pieces[column][row];
        piece.column = column;
        piece.row = row;
        applyCell(cells.nextText(), piece);
      }
    }
  };
  const std::string query = game.isDailyPuzzle ? GetDPPuzzleQuery(game.pieceCount) : GetPuzzleQuery(game.pieceCount);
  return read({query, {game.puzzleId}}, readBoard).ranToEnd;
}

// Both positions come from the arguments, but the rotation and the group id come from the piece. A
// locked piece is stored as "1" whatever its position.
bool LocalDBHelper::UpdatePuzzlePiece(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                      const _PuzzlePieceData* piece, engine::Vec2 position, int /*groupId*/,
                                      engine::Vec2 groupPosition, bool daily) {
  if (!piece) return false;
  std::string cell = piece->locked ? kLocked : kInTray;
  if (piece->onBoard && !piece->locked) cell = looseCell(position, piece->rotation, piece->groupId, groupPosition);
  Move move;
  move.setCell(piece->column, piece->row, cell);
  return move.store(*this, puzzleId, size, percent, daily);
}

// Every piece gets the group id and group position passed in, not the ones it holds itself. An
// empty list gives false.
bool LocalDBHelper::UpdatePuzzleGroup(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                      const std::vector<_PieceData>& pieces, int groupId, engine::Vec2 groupPosition,
                                      bool daily) {
  Move move;
  for (const _PieceData& piece : pieces)
    move.setCell(piece.column, piece.row, looseCell(piece.position, piece.rotation, groupId, groupPosition));
  return move.store(*this, puzzleId, size, percent, daily);
}

// Writes a loose cell or "0", never "1", and takes each piece's own group and position.
bool LocalDBHelper::UpdatePuzzleBatch(int puzzleId, _enumPuzzlePieceCount size, int percent,
                                      const std::vector<_PieceData>& pieces, bool daily) {
  Move move;
  for (const _PieceData& piece : pieces) {
    move.setCell(
        piece.column, piece.row,
        piece.onBoard ? looseCell(piece.position, piece.rotation, piece.groupId, piece.groupPosition) : kInTray);
  }
  return move.store(*this, puzzleId, size, percent, daily);
}
