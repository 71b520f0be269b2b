#include "support/abuse/DiskFaults.h"

#include <bit>
#include <chrono>
#include <cstring>

#include "BuildSettings.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "support/Folders.h"

using engine::format;
using support::FaultyDisk;

namespace abuse {
namespace {

constexpr int kFirstCoins = 1200;
constexpr int kFirstHints = 10;
constexpr int kPayout = 5;  // for a 4 x 4 puzzle, with one star
constexpr int kStars = 1;
constexpr int kPicturesForSale = 4;
constexpr int kCells = 16;
constexpr const char* kModes[] = {"no fault", "failure", "power cut", "full disk"};

int lockedPieces(const Books& books) {
  if (books.inProgress) return std::popcount(static_cast<unsigned>(books.lockedMask));
  return books.paid ? kCells : 0;
}

bool isHintStored(const Books& books, int hintCell) {
  return books.paid || (hintCell >= 0 && (books.lockedMask >> hintCell & 1));
}

// What a file must hold whatever happened to it, given the cell of the hint's piece.
struct Rule {
  const char* says;
  bool (*holds)(const Books& books, int hintCell);
};
constexpr Rule kRules[] = {
    {"coins = 1200 + gifts + payouts - prices",
     [](const Books& b, int) { return b.coins == kFirstCoins + b.giftCoins + kPayout * b.paid - b.prices; }},
    {"hints = 10 + gifts - the hint whose piece is stored",
     [](const Books& b, int cell) { return b.hints == kFirstHints + b.giftHints - isHintStored(b, cell); }},
    {"a paid game has its stars", [](const Books& b, int) { return b.stars == kStars * b.paid; }},
    {"a game is either in progress or paid", [](const Books& b, int) { return b.inProgress + b.paid <= 1; }},
    {"the percent follows the locked pieces",
     [](const Books& b, int) { return !b.inProgress || b.percent == lockedPieces(b) * 100 / kCells; }},
};

// What the screen shows of the file. The board keeps the moves that a full disk refused, which the player is told.
struct Shown {
  const char* what;
  int Seen::*seen;
  int (*stored)(const Books& books);
  bool aheadWhenFull = false;
};
constexpr Shown kShown[] = {
    {"coins", &Seen::coins, [](const Books& b) { return b.coins; }},
    {"hints", &Seen::hints, [](const Books& b) { return b.hints; }},
    {"lock badges", &Seen::locks, [](const Books& b) { return b.prices > 0 ? 0 : kPicturesForSale; }},
    {"locked pieces", &Seen::locked, lockedPieces, true},
    {"music switch", &Seen::music, [](const Books& b) { return b.music; }},
};

std::string describe(const Books& b) {
  if (!b.player) return "no player";
  return format(
      "coins %d, hints %d, %d bought for %d, %d gifts of %d coins and %d hints, %d paid, %d stars, %d in progress "
      "with %d locked at %d%%, sound %d, music %d",
      b.coins, b.hints, b.bought, b.prices, b.gifts, b.giftCoins, b.giftHints, b.paid, b.stars, b.inProgress,
      lockedPieces(b), b.percent, b.sound, b.music);
}

std::string integrityOf(database::Connection& connection) {
  std::string verdict;
  connection.run({"PRAGMA integrity_check"}, [&](database::Row& row) { verdict += row.nextText() + " "; });
  return verdict;
}

std::string rowsOfPlayer(database::Connection& connection) {
  std::string rows;
  connection.run(
      {"SELECT (SELECT count(*) FROM UserData) || ' in UserData, ' || (SELECT count(*) FROM UserPref) || ' in "
       "UserPref, ' || (SELECT count(*) FROM PuzzleData WHERE NormalComplete) || ' games paid'"},
      [&](database::Row& row) { rows = row.nextText(); });
  return rows;
}

// The packaged file, as a first start that has stored nothing leaves it.
Books packagedBooks() {
  const support::TemporaryFolder scratch;
  const std::string copy = scratch.path() + "CDB.db";
  engine::files::write(copy, engine::files::read(support::buildFolder() + "assets/CDB.db").value());
  return readBooks(*database::Connection::open(copy, settings::kDbPassphrase));
}

// Plays the session in a child, and checks the file it leaves.
template <class Check>
auto playInChild(FaultyDisk::Fault fault, long at, bool keepBooks, Report& report, const Check& check) {
  const support::TemporaryFolder data;
  const int child = support::startChild([&] {
    const FaultyDisk disk(fault, at);
    try {
      playSession(data.path(), disk, keepBooks, report);
    } catch (const std::exception& error) {
      std::strncpy(report.trouble, error.what(), sizeof report.trouble - 1);
    }
    report.operations = disk.operations();
    report.failed = disk.hasFailed();
  });
  return check(support::exitStatusOf(child), data.path() + "CDB.db");
}

}  // namespace

DiskFaults::DiskFaults() {
  const auto start = std::chrono::steady_clock::now();
  std::string trouble = playInChild(FaultyDisk::kNone, 0, true, *sound_, [&](int status, const std::string& file) {
    return status != 0 ? format("the session ended with %d", status) : check(FaultyDisk::kNone, file, *sound_);
  });
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int action = 1; action <= sound_->ended; ++action) {
    const Books& books = sound_->stored[action];
    for (const Rule& rule : kRules) {
      if (rule.holds(books, sound_->seen.hintCell)) continue;
      trouble += format("; after %s, %s: %s", sound_->actions[action - 1], rule.says, describe(books).c_str());
    }
  }
  if (!sound_->finished || !trouble.empty()) throw Fault("on a sound disk: " + trouble);
  sound_->stored[0] = packagedBooks();
}

std::vector<long> DiskFaults::edgesOfActions() const {
  std::vector<long> writes;
  const auto name = [&](int action) { return std::string(sound_->actions[std::clamp(action, 1, sound_->ended) - 1]); };
  for (int action = 1; action <= sound_->ended; ++action) {
    // Of a run of moves, the first and the last will do.
    if (name(action - 1) == name(action) && name(action) == name(action + 1)) continue;
    const long first = sound_->operationsAt[action - 1] + 1;
    const long last = sound_->operationsAt[action];
    if (first <= last) writes.push_back(first);
    if (first < last) writes.push_back(last);
  }
  writes.push_back(operations() + 1);
  return writes;
}

std::string DiskFaults::play(FaultyDisk::Fault fault, long at) const {
  support::Shared<Report> report;
  return playInChild(fault, at, false, *report, [&](int status, const std::string& file) -> std::string {
    const bool cut = fault == FaultyDisk::kPowerCut && status == FaultyDisk::kPowerCutStatus;
    if ((cut || report->failed) != (at <= operations())) return "the session did not write as on a sound disk";
    if (status != 0 && !cut) return format("the session ended with %d", status);
    return check(cut || fault == FaultyDisk::kFull ? fault : FaultyDisk::kFailure, file, *report);
  });
}

std::vector<std::string> DiskFaults::playAt(FaultyDisk::Fault fault, const std::vector<long>& writes,
                                            const std::function<void(const std::string&)>& onFailure) const {
  std::vector<std::string> failures;
  for (const long at : writes) {
    const std::string found = play(fault, at);
    if (found.empty()) continue;
    failures.push_back(format("%s at %ld: %s", kModes[fault], at, found.c_str()));
    if (onFailure) onFailure(failures.back());
  }
  return failures;
}

std::string DiskFaults::check(FaultyDisk::Fault fault, const std::string& file, const Report& report) const {
  std::string found;
  const auto disagree = [&](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
  const std::string doing = report.actions[std::max(report.begun - 1, 0)];
  if (report.trouble[0] && fault != FaultyDisk::kPowerCut)
    disagree(format("%s failed: %s", doing.c_str(), report.trouble));

  const auto connection = database::Connection::open(file, settings::kDbPassphrase);
  if (!connection) return found + "the file does not open";
  if (const std::string integrity = integrityOf(*connection); integrity != "ok ")
    disagree("the file is damaged: " + integrity);
  const Books books = readBooks(*connection);
  // A disk that was full from the first start on has no room for the player, which the player is told.
  if (!books.player) {
    const bool excused = fault == FaultyDisk::kPowerCut ? report.ended == 0 : fault == FaultyDisk::kFull && report.told;
    if (!excused) disagree("the player's rows are missing: " + rowsOfPlayer(*connection));
    return found;
  }

  const int hintCell = report.seen.hintCell >= 0 ? report.seen.hintCell : sound_->seen.hintCell;
  for (const Rule& rule : kRules) {
    if (!rule.holds(books, hintCell)) disagree(std::string(rule.says) + ", but the file has " + describe(books));
  }
  if (fault == FaultyDisk::kPowerCut) {
    const Books& before = sound_->stored[report.begun - 1];
    const Books& after = sound_->stored[report.begun];
    if (books != before && books != after) {
      disagree(format("cut in %s, the file has %s; before it: %s; after it: %s", doing.c_str(), describe(books).c_str(),
                      describe(before).c_str(), describe(after).c_str()));
    }
    return found;
  }
  if (report.finished && !report.told && books != sound_->stored[sound_->ended])
    disagree("what could not be stored was never told: the file has " + describe(books));
  for (const Shown& shown : kShown) {
    const int seen = report.seen.*shown.seen;
    const bool excused = shown.aheadWhenFull && fault == FaultyDisk::kFull && report.told && seen > shown.stored(books);
    if (seen >= 0 && seen != shown.stored(books) && !excused) {
      disagree(format("the screen showed %d %s, the file holds %d", seen, shown.what, shown.stored(books)));
    }
  }
  return found;
}

}  // namespace abuse
