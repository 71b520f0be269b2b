// A save file that no start could use is renamed aside, whole, so that the game can start afresh and nothing is lost.

#include <algorithm>
#include <ctime>

#include "BuildSettings.h"
#include "database/LocalDBHelper.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"

using namespace database;

namespace {

namespace files = engine::files;

constexpr char kOkay[] = "ok";
// Beside the kept files from the set-aside until the player has been told of it.
constexpr char kUntold[] = ".unreadable-untold";

std::string localDateAndTime() {
  const std::time_t now = engine::clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  return engine::format("%04d-%02d-%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min, local.tm_sec);
}

bool isTaken(const std::string& path) {
  const auto taken = [&](const char* suffix) { return files::entryAt(path + suffix).kind != files::Entry::kNothing; };
  return taken("") || std::ranges::any_of(LocalDBHelper::kSideFiles, taken);
}

// Two in one second are told apart by a number.
std::string freeName(const std::string& base) {
  std::string name = base;
  for (int number = 2; isTaken(name); ++number) name = base + "-" + std::to_string(number);
  return name;
}

std::string whyUnusable(const std::string& path) {
  switch (const files::Entry entry = files::entryAt(path); entry.kind) {
    case files::Entry::kNothing:
      return "";
    case files::Entry::kFolder:
      return "a folder stands in its place";
    case files::Entry::kOther:
      return "something that is not a file stands in its place";
    case files::Entry::kFile:
      // SQLite would take an empty file for a new database, and delete the log beside it.
      if (entry.size == 0) return "it is empty";
  }

  // Reading the first page checks the pass phrase, and the quick check reads every other page once, through the log.
  const auto connection = Connection::open(path, settings::kDbPassphrase, Connection::Mode::kLookOnly);
  if (!connection) return "";
  std::string verdict;
  int tables = 0;
  const bool checked =
      connection->run({"PRAGMA quick_check"}, [&](Row& row) { verdict = verdict.empty() ? row.nextText() : verdict; })
          .ranToEnd &&
      connection->run({"SELECT count(*) FROM sqlite_master"}, [&](Row& row) { row.into(tables); }).ranToEnd;
  if (!checked) {
    if (!connection->failedOnDamage()) return "";
    const std::string message = std::string(" (") + connection->errorMessage() + ")";
    if (connection->failedOnFirstPage()) {
      return "it is no database under the game's pass phrase, or its first page is damaged" + message;
    }
    return "a page of it is damaged" + message;
  }
  if (verdict != kOkay) return "the quick check found damage (" + verdict + ")";
  if (tables == 0) return "it holds no tables";
  return "";
}

}  // namespace

std::string LocalDBHelper::WhyLocalDBUnusable() {
  const std::string& path = GetLocalWDBPath();
  const std::string why = whyUnusable(path);
  unusable_ = !why.empty();
  return why;
}

std::string LocalDBHelper::SetAsideLocalDB() {
  const std::string& path = GetLocalWDBPath();
  const std::string kept = freeName(path + ".unreadable-" + localDateAndTime());

  // The file goes first, and a side file that cannot follow it takes it back, so that a log never parts from it.
  if (!files::rename(path, kept)) return "";
  std::vector<std::string> moved{""};
  for (const char* suffix : kSideFiles) {
    if (files::entryAt(path + suffix).kind == files::Entry::kNothing) continue;
    if (!files::rename(path + suffix, kept + suffix)) {
      for (const std::string& back : moved) files::rename(kept + back, path + back);
      return "";
    }
    moved.push_back(suffix);
  }
  unusable_ = false;
  setAsideUntold_ = true;
  // A file of no bytes, so that it can be made on a disk that has no room for the fresh copy.
  if (!files::write(path + kUntold, "")) engine::log("The player will be told of it only if this start succeeds\n");
  return kept;
}

bool LocalDBHelper::IsSetAsideUntold() {
  return setAsideUntold_ || files::entryAt(GetLocalWDBPath() + kUntold).kind != files::Entry::kNothing;
}

void LocalDBHelper::SetAsideTold() {
  setAsideUntold_ = false;
  files::remove(GetLocalWDBPath() + kUntold);
}
