#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Bench.h"
#include "BuildSettings.h"
#include "database/LocalDBHelper.h"
#include "database/LocalDBManager.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "support/Folders.h"

namespace {

constexpr int kSide = 20;
constexpr int kMoves = 1001;

void require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(what);
}

// A move's two statements straight on SQLCipher, in one transaction and synced as fully as the game's.
class BareDatabase {
 public:
  explicit BareDatabase(const std::string& path) {
    sqlite3_open(path.c_str(), &handle_);
    sqlite3_key(handle_, settings::kDbPassphrase, std::strlen(settings::kDbPassphrase));
    run("PRAGMA synchronous = FULL");
  }
  BareDatabase(const BareDatabase&) = delete;
  ~BareDatabase() { sqlite3_close(handle_); }

  void run(const std::string& sql) {
    require(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sqlite3_errmsg(handle_));
  }

 private:
  sqlite3* handle_ = nullptr;
};

// Starts a game in the packaged catalogue with every piece loose on the board, which makes its row the largest.
int startScatteredGame(LocalDBManager& db) {
  std::vector<_PieceData> pieces;
  for (int cell = 0; cell < kSide * kSide; ++cell) {
    pieces.push_back({.column = cell / kSide, .row = cell % kSide, .position = {512.25f, 768.5f}, .onBoard = true});
  }
  int puzzleId = kNoPuzzleId;
  require(db.Initialize() && db.markPuzzleStarted(1, kGrid20x20, kPlayModeNormal, 0, puzzleId, false) &&
              db.updatePuzzleBatch(puzzleId, kGrid20x20, 0, pieces, false),
          "cannot start a game");
  return puzzleId;
}

// Closing folds the log into the file, so the copy holds the game and both sides start with an empty log.
std::string copyOfDatabase() {
  LocalDBHelper& helper = *LocalDBHelper::getInstance();
  helper.CloseDBConnection();
  const std::string copy = helper.GetLocalWDBPath() + ".bare";
  require(engine::files::write(copy, engine::files::read(helper.GetLocalWDBPath()).value()), "cannot copy");
  return copy;
}

double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

const bench::Measurement kStoredMove("stored-move", [] {
  const support::TemporaryFolder folder;
  engine::files::setAssetFolder(support::buildFolder() + "assets");
  engine::files::setWritableFolder(folder.path());
  LocalDBManager& db = *LocalDBManager::getInstance();
  const int puzzleId = startScatteredGame(db);
  BareDatabase bare(copyOfDatabase());

  // The two take turns, because the disk's speed drifts.
  std::vector<double> gameTimes, bareTimes;
  for (int move = 0; move < kMoves; ++move) {
    const _PuzzlePieceData piece{.column = move % kSide, .row = move / kSide % kSide, .onBoard = true};
    const engine::Vec2 position{move + 0.25f, 300};
    const int percent = move % 100;
    gameTimes.push_back(bench::milliseconds([&] {
      require(db.updatePuzzlePiece(puzzleId, kGrid20x20, percent, &piece, position, kNoGroup, {}, false), "move lost");
    }));

    const std::string sql = engine::format(
        "BEGIN IMMEDIATE; UPDATE PuzzleData_20_20 SET Col_%d_%d = '%.2f,%.2f,0,-1,0.00,0.00,' WHERE PuzzleId = %d;"
        "UPDATE PuzzleData SET Percent = %d WHERE PuzzleId = %d; COMMIT",
        piece.column, piece.row, position.x, position.y, puzzleId, percent, puzzleId);
    bareTimes.push_back(bench::milliseconds([&] { bare.run(sql); }));
  }
  return bench::Rows{{"stored move on 20x20 / its bare statements", median(gameTimes), median(bareTimes), 1.3}};
});

}  // namespace
