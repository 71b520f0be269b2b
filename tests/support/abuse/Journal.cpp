/*
 * Records step by step how a played run changes the stored holdings, and rebuilds them for any
 * number of steps. The constructor plays the run in a child, where a Recorder hooked to the rig's
 * steps writes a line for each step to a scratch file, and the parent reads the lines back as
 * entries. An entry holds only differences, so after lays the changes over each other from the
 * first step on.
 */
#include "support/abuse/Journal.h"

#include <chrono>
#include <fstream>
#include <iomanip>
#include <ranges>
#include <utility>

#include "core/LoadingView.h"
#include "database/BoardTables.h"
#include "engine/system/Format.h"
#include "support/ChildProcess.h"
#include "support/Database.h"

using support::sql;

namespace abuse {
namespace {

// Keeps empty parts, the last one too, so fields stay in their places. An empty text gives no
// parts, so a table without rows skips the loop in readBoards.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
  return parts;
}

void readBoards(const std::string& table, const std::string& games, Holdings& holdings) {
  for (const std::string& row : split(
           sql("SELECT CurrentPlayMode, board.* FROM " + table + " board JOIN " + games + " USING (PuzzleId)"), "; ")) {
    // Field 0 is the play mode, field 1 the board's first column, used to name the game, and field
    // 2 is cell 0.
    const std::vector<std::string> fields = split(row, "|");
    const std::string game = games + " " + fields[1];
    if (fields[0] == "0") continue;
    holdings[game] = "in progress";
    for (std::size_t cell = 2; cell < fields.size(); ++cell) {
      if (!fields[cell].empty()) holdings[engine::format("%s, cell %zu", game.c_str(), cell - 2)] = fields[cell];
    }
  }
}

// Runs in the process that plays.
class Recorder {
 public:
  explicit Recorder(const std::string& path) : file_(path) {}

  void beforeStep(Step) { start_ = std::chrono::steady_clock::now(); }

  void afterStep(Step step) {
    const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
    const bool loading = LoadingManager::GetInstance()->GetLoadingState() != kLoadingIdle;
    // What is stored while loading appears among the changes of the first step that ends after it.
    const Holdings changes = loading ? Holdings{} : takeChanges();
    file_ << static_cast<int>(step) << ' ' << loading << ' ' << taken.count() << ' ' << changes.size();
    for (const auto& [name, value] : changes) file_ << ' ' << std::quoted(name) << ' ' << std::quoted(value);
    file_ << '\n';
  }

 private:
  Holdings takeChanges() {
    const std::string writes = sql("SELECT total_changes()");
    // An unchanged count of writes spares reading all the holdings again. writes_ starts empty, so
    // the first call reads them.
    if (std::exchange(writes_, writes) == writes) return {};
    Holdings before = std::exchange(holdings_, readHoldings());
    Holdings changes = holdings_;
    // insert leaves names that are still there alone, so only the vanished ones get the empty
    // text. Unchanged values are dropped next: coins going from 100 to 90 leave just "90".
    for (const auto& [name, value] : before) changes.insert({name, ""});
    std::erase_if(changes, [&](const auto& entry) { return before[entry.first] == entry.second; });
    return changes;
  }

  std::ofstream file_;
  std::chrono::steady_clock::time_point start_;
  std::string writes_;
  Holdings holdings_;
};

}  // namespace

Holdings readHoldings() {
  Holdings holdings{{"coins", sql("SELECT Coins FROM UserData")},
                    {"hints", sql("SELECT Hints FROM UserData")},
                    {"collections", sql("SELECT Sublevelid FROM Sublevel WHERE Bought")},
                    {"stars", sql("SELECT Childlevelid, StarsWon FROM Childlevel WHERE StarsWon")},
                    {"gifts", sql("SELECT Id FROM DailyBenefitsData WHERE Completed")}};
  for (const bool daily : {false, true}) {
    for (const auto side : kGridSizes)
      readBoards(database::boardTable(side, daily), database::gameTable(daily), holdings);
  }
  return holdings;
}

Journal::Journal(Rig::Options options, const std::function<void(const Rig::Options&)>& play) {
  const support::TemporaryFolder scratch;
  const std::string path = scratch.path() + "journal.txt";
  const int child = support::startChild([&] {
    Recorder recorder(path);
    options.beforeStep = std::bind_front(&Recorder::beforeStep, &recorder);
    options.afterStep = std::bind_front(&Recorder::afterStep, &recorder);
    play(options);
  });
  if (!support::childSucceeds(child)) throw Fault("the run failed without being killed");

  std::ifstream file(path);
  Entry entry{};
  // Reads the fields in the order in which afterStep writes them. The count tells how many quoted
  // pairs follow, and the entry is emptied for the next line.
  for (int step, changes; file >> step >> entry.loading >> entry.microseconds >> changes; entry = {}) {
    entry.step = Step(step);
    for (std::string name; changes-- > 0 && file >> std::quoted(name);) file >> std::quoted(entry.changes[name]);
    entries_.push_back(entry);
  }
}

// A start that is cut short is made good by the next, so until the loading ends a new player's holdings count.
Holdings Journal::after(std::size_t steps) const {
  Holdings holdings;
  for (std::size_t index = 0; index < steps || holdings.empty(); ++index) {
    for (const auto& [name, value] : entries_.at(index).changes) holdings[name] = value;
  }
  return holdings;
}

}  // namespace abuse
