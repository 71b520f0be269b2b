/*
 * Replays one session in a child process while the disk fails at a chosen operation, then judges
 * the database file that is left. The constructor plays it once without a fault, and that report,
 * `sound_`, is the yardstick for the later runs. Each run passes its report and file to `check`,
 * which tests the file by itself, then against the sound run, the notices the player got and what
 * the screen showed. Findings travel as text, and an empty string means none. Per-action arrays
 * count from 1, with 0 for the state before the first action, but action names start at 0.
 */
#include "support/abuse/DiskFaults.h"

#include <algorithm>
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
// Indexed by the fault's value, so the order must follow the enumerators of FaultyDisk::Fault.
constexpr const char* kModes[] = {"no fault", "failure", "power cut", "full disk"};

// The mask counts only while the game is in progress. A paid game has all 16 pieces locked, and
// with neither there are none.
int lockedPieces(const Books& books) {
  if (books.inProgress) return std::popcount(static_cast<unsigned>(books.lockedMask));
  return books.paid ? kCells : 0;
}

// A paid game holds every piece, the hint's included, whatever the mask says. A negative cell
// means no hint piece is known, and must not reach the shift.
bool isHintStored(const Books& books, int hintCell) {
  return books.paid || (hintCell >= 0 && (books.lockedMask >> hintCell & 1));
}

// What a file is checked against, besides itself.
struct Context {
  int hintCell;  // of the hint's piece
  int videos;    // watched to the end
  bool allPaid;  // whether every reward must be credited by now, as it must wherever the disk let it
};

// The hints that rewards brought.
int hintsRewarded(const Books& b, const Context& context) {
  // Solves the balance for the rewards. With 12 hints left, no gifts and the hint's piece stored,
  // 12 - (10 + 0 - 1) gives 3 rewarded hints. A hint spent without its piece being stored makes
  // the result one too low, which the rules then notice.
  return b.hints - (kFirstHints + b.giftHints - isHintStored(b, context.hintCell));
}

// What a file must hold whatever happened to it.
struct Rule {
  const char* says;
  bool (*holds)(const Books& books, const Context& context);
};
// Each test is true when its rule is kept. For the coins, a paid game and prices of 60 call for
// 1200 + 5 - 60 = 1145. The percent is rounded down: 3 locked pieces of 16 give 18.
constexpr Rule kRules[] = {
    {"coins = 1200 + gifts + payouts - prices",
     [](const Books& b, const Context&) { return b.coins == kFirstCoins + b.giftCoins + kPayout * b.paid - b.prices; }},
    {"hints = 10 + gifts + videos - the hint whose piece is stored, each video credited once at most",
     [](const Books& b, const Context& c) { return hintsRewarded(b, c) >= 0 && hintsRewarded(b, c) <= c.videos; }},
    {"every video watched is credited once the disk lets it",
     [](const Books& b, const Context& c) { return !c.allPaid || hintsRewarded(b, c) == c.videos; }},
    {"a paid game has its stars", [](const Books& b, const Context&) { return b.stars == kStars * b.paid; }},
    {"a game is either in progress or paid", [](const Books& b, const Context&) { return b.inProgress + b.paid <= 1; }},
    {"the percent follows the locked pieces, a locked group's among them",
     [](const Books& b, const Context&) { return !b.inProgress || b.percent == lockedPieces(b) * 100 / kCells; }},
    {"the daily puzzles' days, months and years are opened together",
     [](const Books& b, const Context&) { return b.dailyTogether == 1; }},
};

// What the screen shows of the file. The board keeps the moves that a full disk refused, which the player is told.
struct Shown {
  const char* what;
  // A member pointer, so that one entry can read both the value seen and, from `seenIn`, the
  // action after which it was seen.
  int Seen::*seen;
  int (*stored)(const Books& books);
  bool aheadWhenFull = false;
};
// For the lock badges, any price paid means that none are left, otherwise all four are expected.
constexpr Shown kShown[] = {
    {"coins", &Seen::coins, [](const Books& b) { return b.coins; }},
    {"hints", &Seen::hints, [](const Books& b) { return b.hints; }},
    {"lock badges", &Seen::locks, [](const Books& b) { return b.prices > 0 ? 0 : kPicturesForSale; }},
    {"locked pieces", &Seen::locked, lockedPieces, true},
    {"music switch", &Seen::music, [](const Books& b) { return b.music; }},
    {"locked days of June", &Seen::lockedInJune, [](const Books& b) { return b.lockedInJune; }},
    {"rating prompt still due", &Seen::ratingDue, [](const Books& b) { return int{b.rating != Books::kAccepted}; }},
};

// Each thing the file holds, by name, in the parts that separate writes store: within a part, an action stores all
// or nothing. The percent, and whether the daily puzzles agree, follow from the rest. The loss of a harmless one, the
// notice's answer or the mark that the rating prompt was shown today, only brings that question back, so the log may
// explain it instead of the player being told.
enum Part { kPossessions, kDailyPuzzles, kRatingCell, kNoticeCell };
struct Field {
  const char* name;
  int (*of)(const Books& books);
  Part part = kPossessions;
  bool harmless = false;
};
// The player must stay first, because `describe` skips the first entry and words it separately. A
// new field also needs the right part, since a power cut is judged part by part.
constexpr Field kFields[] = {
    {"player", [](const Books& b) { return b.player; }},
    {"coins", [](const Books& b) { return b.coins; }},
    {"hints", [](const Books& b) { return b.hints; }},
    {"collections bought", [](const Books& b) { return b.bought; }},
    {"coins paid for them", [](const Books& b) { return b.prices; }},
    {"gifts claimed", [](const Books& b) { return b.gifts; }},
    {"coins from gifts", [](const Books& b) { return b.giftCoins; }},
    {"hints from gifts", [](const Books& b) { return b.giftHints; }},
    {"games paid", [](const Books& b) { return b.paid; }},
    {"stars", [](const Books& b) { return b.stars; }},
    {"games in progress", [](const Books& b) { return b.inProgress; }},
    {"locked pieces", lockedPieces},
    {"sound", [](const Books& b) { return b.sound; }},
    {"music", [](const Books& b) { return b.music; }},
    {"daily days opened", [](const Books& b) { return b.dailyDays; }, kDailyPuzzles},
    {"daily months opened", [](const Books& b) { return b.dailyMonths; }, kDailyPuzzles},
    {"daily years opened", [](const Books& b) { return b.dailyYears; }, kDailyPuzzles},
    {"days of June locked", [](const Books& b) { return b.lockedInJune; }, kDailyPuzzles},
    {"rating prompt shown", [](const Books& b) { return int{b.rating != Books::kNeverAsked}; }, kRatingCell, true},
    {"rating accepted", [](const Books& b) { return int{b.rating == Books::kAccepted}; }, kRatingCell},
    {"notice accepted", [](const Books& b) { return b.consent; }, kNoticeCell, true},
};
constexpr Part kParts[] = {kPossessions, kDailyPuzzles, kRatingCell, kNoticeCell};

// Fields of other parts count as agreeing, so one part may be new while another is still old.
bool agreeIn(Part part, const Books& one, const Books& other) {
  return std::ranges::all_of(kFields, [&](const Field& f) { return f.part != part || f.of(one) == f.of(other); });
}

std::string valueOf(const Field& field, const Books& b) { return std::to_string(field.of(b)); }

std::string describe(const Books& b) {
  std::string text;
  for (const Field& field : kFields) {
    // Without a player the possessions are left out as well, as they have no owner to describe.
    if (&field == kFields || (!b.player && field.part == kPossessions)) continue;
    text += format("%s%s %s", text.empty() ? "" : ", ", field.name, valueOf(field, b).c_str());
  }
  return b.player ? text + format(", percent %d", b.percent) : "no player, " + text;
}

// The fields in which two files differ, as "coins 1140 against 1200": all of them, or only the harmless ones or only
// the others.
enum class Which { kAll, kHarmless, kHarmful };
std::string differences(const Books& one, const Books& other, Which which = Which::kAll) {
  std::string text;
  for (const Field& field : kFields) {
    // Unless all are wanted, keeps a field only if its harmless mark fits the kind asked for.
    if (which != Which::kAll && field.harmless != (which == Which::kHarmless)) continue;
    if (field.of(one) == field.of(other)) continue;
    text += format("%s%s %s against %s", text.empty() ? "" : ", ", field.name, valueOf(field, one).c_str(),
                   valueOf(field, other).c_str());
  }
  // `check` compares with this exact text, so the two must change together.
  return text.empty() ? "no difference" : text;
}

// The changes that differ, as "coins -60 against +0".
std::string lost(const Books& before, const Books& after, const Books& soundBefore, const Books& soundAfter,
                 bool harmless) {
  // Compares changes rather than values, so that a loss in an earlier action is not blamed on the
  // later ones. If the sound run went from 1200 coins to 1140 and this one stayed at 1200, the
  // text is "coins +0 against -60".
  std::string text;
  for (const Field& field : kFields) {
    if (field.harmless != harmless) continue;
    const int changed = field.of(after) - field.of(before);
    const int meant = field.of(soundAfter) - field.of(soundBefore);
    if (changed != meant) text += format("%s%s %+d against %+d", text.empty() ? "" : ", ", field.name, changed, meant);
  }
  return text;
}

// SQLite answers with a single row "ok" when it finds nothing wrong. Each row gets a trailing
// space here, which is why `check` expects "ok " with one.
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
  // Reads a copy in a scratch folder, so the packaged file itself is never opened as a database.
  const support::TemporaryFolder scratch;
  const std::string copy = scratch.path() + "CDB.db";
  engine::files::write(copy, engine::files::read(support::buildFolder() + "assets/CDB.db").value());
  return readBooks(*database::Connection::open(copy, settings::kDbPassphrase));
}

// Plays the session in a child, and checks the file it leaves.
template <class Check>
auto playInChild(FaultyDisk::Fault fault, long at, Report& report, const Check& check) {
  // The folder lasts until this function returns, so `check` must finish with the file before
  // then.
  const support::TemporaryFolder data;
  // The faulty disk exists only in the child, which leaves the parent's own files alone. The
  // report has to lie in memory that both processes share, or the parent would see nothing of what
  // the child wrote.
  const int child = support::startChild([&] {
    const FaultyDisk disk(fault, at);
    try {
      playSession(data.path(), disk, report);
    } catch (const std::exception& error) {
      // The last byte is not written, so the text ends properly only if the report began zeroed.
      std::strncpy(report.trouble, error.what(), sizeof report.trouble - 1);
    }
    report.operations = disk.operations();
    report.failed = disk.hasFailed();
  });
  return check(support::exitStatusOf(child), data.path() + "CDB.db");
}

// Whether the disk refused a write or a sync of this action.
bool isRefused(FaultyDisk::Fault fault, long at, const Report& report, int action) {
  // An action owns the operations after its predecessor's last, up to its own last. If it did 5 to
  // 8, a single failure at 6 hits only this action. A disk full from 6 on also refuses the next
  // one's 9 to 12, but never an action that wrote nothing, whose range is empty.
  const long first = report.operationsAt[action - 1] + 1;
  const long last = report.operationsAt[action];
  return fault == FaultyDisk::kFull ? std::max(first, at) <= last : first <= at && at <= last;
}

}  // namespace

// Throws unless the session ends well, keeps every rule after each action and reports no storage
// failure. Without such a run, the later comparisons would have nothing to stand on.
DiskFaults::DiskFaults() {
  const auto start = std::chrono::steady_clock::now();
  // The run fills `sound_` itself, so this first check compares the report with itself and mainly
  // tests the file.
  std::string trouble = playInChild(FaultyDisk::kNone, 0, *sound_, [&](int status, const std::string& file) {
    return status != 0 ? format("the session ended with %d", status) : check(FaultyDisk::kNone, 0, file, *sound_);
  });
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Gives the first action a state to be compared with.
  sound_->stored[0] = packagedBooks();
  for (int action = 1; action <= sound_->ended; ++action) {
    const Books& books = sound_->stored[action];
    // With no fault, each video must be credited by the end of the action that counts it, hence
    // the true.
    const Context context{sound_->seen.hintCell, sound_->videos[action], true};
    for (const Rule& rule : kRules) {
      if (rule.holds(books, context)) continue;
      trouble += format("; after %s, %s: %s", sound_->actions[action - 1], rule.says, describe(books).c_str());
    }
    if (sound_->told[action] || sound_->harmless[action]) {
      trouble += format("; %s told of a failure to store", sound_->actions[action - 1]);
    }
  }
  // The rules for rewards would hold without testing anything if no video had been watched.
  if (sound_->videos[sound_->ended] == 0) trouble += "; no video was watched";
  if (!sound_->finished || !trouble.empty()) throw Fault("on a sound disk: " + trouble);
}

std::vector<long> DiskFaults::edgesOfActions() const {
  std::vector<long> writes;
  // Clamping lets the loop ask for the neighbours of the first and last action without leaving the
  // array.
  const auto name = [&](int action) { return std::string(sound_->actions[std::clamp(action, 1, sound_->ended) - 1]); };
  for (int action = 1; action <= sound_->ended; ++action) {
    // Of a run of moves, the first and the last will do.
    if (name(action - 1) == name(action) && name(action) == name(action + 1)) continue;
    // Picks the first, middle and last operation of an action without repeats: 5 to 9 gives 5, 7
    // and 9, 5 to 6 gives both, a single one gives itself, and an action that wrote nothing gives
    // none.
    const long first = sound_->operationsAt[action - 1] + 1;
    const long last = sound_->operationsAt[action];
    if (first <= last) writes.push_back(first);
    if (first + 1 < last) writes.push_back((first + last) / 2);
    if (first < last) writes.push_back(last);
  }
  // One past the end, where the fault must not strike; `play` checks that it does not.
  writes.push_back(operations() + 1);
  return writes;
}

std::string DiskFaults::play(FaultyDisk::Fault fault, long at) const {
  // A fresh report for each run, so nothing carries over from an earlier one.
  support::Shared<Report> report;
  return playInChild(fault, at, *report, [&](int status, const std::string& file) -> std::string {
    const bool cut = fault == FaultyDisk::kPowerCut && status == FaultyDisk::kPowerCutStatus;
    // The fault must strike exactly when `at` lies within the sound run's operations. Otherwise
    // the session wrote differently, and the comparisons by operation would mean nothing.
    if ((cut || report->failed) != (at <= operations())) return "the session did not write as on a sound disk";
    if (status != 0 && !cut) return format("the session ended with %d", status);
    // A power cut that never came is checked as a failure, because the session then ran to its end
    // and the rules for an interrupted one do not fit.
    return check(cut || fault == FaultyDisk::kFull ? fault : FaultyDisk::kFailure, at, file, *report);
  });
}

std::vector<std::string> DiskFaults::playAt(FaultyDisk::Fault fault, const std::vector<long>& writes,
                                            const std::function<void(const std::string&)>& onFailure) const {
  std::vector<std::string> failures;
  for (const long at : writes) {
    const std::string found = play(fault, at);
    if (found.empty()) continue;
    failures.push_back(format("%s at %ld: %s", kModes[fault], at, found.c_str()));
    // Called as soon as a failure is found, before the next run starts; it may be empty.
    if (onFailure) onFailure(failures.back());
  }
  return failures;
}

// Finds the sound run's counterpart of an action. While all names up to it agree, that is the
// action with the same number. Once the runs have parted, it is the last sound action of the same
// name, or 0 if there is none.
int DiskFaults::soundActionLike(const Report& report, int action) const {
  bool aligned = action <= sound_->ended;
  for (int earlier = 0; aligned && earlier < action; ++earlier) {
    aligned = std::strcmp(report.actions[earlier], sound_->actions[earlier]) == 0;
  }
  if (aligned) return action;
  for (int like = sound_->ended; like > 0; --like) {
    if (std::strcmp(report.actions[action - 1], sound_->actions[like - 1]) == 0) return like;
  }
  return 0;
}

std::string DiskFaults::untold(FaultyDisk::Fault fault, long at, const Report& report) const {
  std::string found;
  for (int action = 1; action <= report.ended; ++action) {
    const int like = soundActionLike(report, action);
    // Skips actions the disk did not refuse, and those with no counterpart to say what they should
    // have stored.
    if (like == 0 || !isRefused(fault, at, report, action)) continue;
    // Slot 0 is filled only in the sound report, so the first action takes its earlier state from
    // there.
    const Books& before = action == 1 ? sound_->stored[0] : report.stored[action - 1];
    const Books& after = report.stored[action];
    const Books& meantBefore = sound_->stored[like - 1];
    const Books& meantAfter = sound_->stored[like];
    const std::string harmful = lost(before, after, meantBefore, meantAfter, false);
    const std::string harmless = lost(before, after, meantBefore, meantAfter, true);
    const char* doing = report.actions[action - 1];
    // A harmful loss needs a notice to the player. A harmless one may be told or logged, and is
    // reported only when the first branch is not taken.
    if (!harmful.empty() && !report.told[action]) {
      found += format("%s%s stored %s, and the player saw no notice before the next action", found.empty() ? "" : "; ",
                      doing, harmful.c_str());
    } else if (!harmless.empty() && !report.told[action] && !report.harmless[action]) {
      found += format("%s%s stored %s, and neither told the player nor logged why that harms nothing",
                      found.empty() ? "" : "; ", doing, harmless.c_str());
    }
  }
  return found;
}

// Gathers every finding rather than stopping at the first, except where the file does not open or
// has no player, since the later tests need both.
std::string DiskFaults::check(FaultyDisk::Fault fault, long at, const std::string& file, const Report& report) const {
  std::string found;
  const auto disagree = [&](const std::string& what) {
    if (!what.empty()) found += (found.empty() ? "" : "; ") + what;
  };
  // The action that was under way when the session stopped, or the first one if none had begun.
  const std::string doing = report.actions[std::max(report.begun - 1, 0)];
  if (report.trouble[0] && fault != FaultyDisk::kPowerCut)
    disagree(format("%s failed: %s", doing.c_str(), report.trouble));

  const auto connection = database::Connection::open(file, settings::kDbPassphrase);
  if (!connection) return found + "the file does not open";
  if (const std::string integrity = integrityOf(*connection); integrity != "ok ")
    disagree("the file is damaged: " + integrity);
  const Books books = readBooks(*connection);
  const bool toldAny = std::ranges::any_of(report.told, [](bool told) { return told; });
  // A disk that was full from the first start on has no room for the player, which the player is told.
  if (!books.player) {
    // After a power cut, a missing player is accepted only if no action had ended. With a full
    // disk it is accepted once the player has had a notice, and for a single failure it never is.
    const bool excused = fault == FaultyDisk::kPowerCut ? report.ended == 0 : fault == FaultyDisk::kFull && toldAny;
    if (!excused) disagree("the player's rows are missing: " + rowsOfPlayer(*connection));
    return found;
  }

  // A run that ended before its hint has no cell of its own, so the sound run's cell is used.
  const int hintCell = report.seen.hintCell >= 0 ? report.seen.hintCell : sound_->seen.hintCell;
  // A cut may come between a video's end and its credit.
  const int videos = fault == FaultyDisk::kPowerCut ? sound_->videos[report.begun] : report.videos[report.ended];
  // Full credit is demanded only without a fault or after a single failure in a finished session.
  // A full disk or a cut may leave a reward unstored for good.
  const Context context{hintCell, videos,
                        fault == FaultyDisk::kNone || (fault == FaultyDisk::kFailure && report.finished)};
  for (const Rule& rule : kRules) {
    if (!rule.holds(books, context)) disagree(std::string(rule.says) + ", but the file has " + describe(books));
  }
  if (fault == FaultyDisk::kNone) return found;
  if (fault == FaultyDisk::kPowerCut) {
    // The cut fell within the action that had begun but not ended, so the file should match the
    // sound run before or after it.
    const Books& before = sound_->stored[report.begun - 1];
    const Books& after = sound_->stored[report.begun];
    // Each part may be old or new, but only as a whole. New coins beside old hints match neither
    // state, while new coins beside an old rating are fine.
    const auto whole = [&](Part part) { return agreeIn(part, books, before) || agreeIn(part, books, after); };
    if (!std::ranges::all_of(kParts, whole)) {
      disagree(format("cut in %s, the file differs from before it in %s, and from after it in %s", doing.c_str(),
                      differences(books, before).c_str(), differences(books, after).c_str()));
    }
    return found;
  }
  // Looks at each refused action by itself; the loop below then compares the end of the session
  // with the sound run's.
  disagree(untold(fault, at, report));
  const bool loggedAny = std::ranges::any_of(report.harmless, [](bool logged) { return logged; });
  for (const Which which : {Which::kHarmful, Which::kHarmless}) {
    const std::string unlike = differences(books, sound_->stored[sound_->ended], which);
    // One notice anywhere excuses both kinds of difference, but a log entry excuses only the
    // harmless kind. An unfinished session is not compared, as it would differ anyway.
    const bool excused = toldAny || (which == Which::kHarmless && loggedAny);
    if (report.finished && !excused && unlike != "no difference")
      disagree("what could not be stored was never told: the file has " + unlike + " of a session on a sound disk");
  }
  for (const Shown& shown : kShown) {
    const int seen = report.seen.*shown.seen;
    const int when = report.seenIn.*shown.seen;
    // A negative value or no action number means that the screen was not read for this entry.
    if (seen < 0 || when <= 0) continue;
    // Compares with the file as it was when the screen was read: a value seen after action 7 of 9
    // is held against the state stored after 7, one seen after the last against the final file.
    const int stored = shown.stored(when == report.ended ? books : report.stored[when]);
    // Only an entry marked for it may run ahead of the file, and only upwards, on a full disk and
    // after a notice.
    const bool excused = shown.aheadWhenFull && fault == FaultyDisk::kFull && toldAny && seen > stored;
    if (seen != stored && !excused) {
      disagree(format("the screen showed %d %s after %s, the file held %d", seen, shown.what, report.actions[when - 1],
                      stored));
    }
  }
  return found;
}

}  // namespace abuse
