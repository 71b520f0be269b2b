// A save file that no start could use is renamed aside, whole, so that the game can start afresh and nothing is lost.

#include <algorithm>
#include <ctime>

#include "database/LocalDBHelper.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"

using namespace database;

namespace {

namespace files = engine::files;

constexpr char kOkay[] = "ok";

std::string localDateAndTime() {
  const std::time_t now = engine::clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  return engine::format("%04d-%02d-%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min, local.tm_sec);
}

bool isTaken(const std::string& path) {
  return files::exists(path) || std::ranges::any_of(LocalDBHelper::kSideFiles,
                                                    [&](const char* suffix) { return files::exists(path + suffix); });
}

// Two in one second are told apart by a number.
std::string freeName(const std::string& base) {
  std::string name = base;
  for (int number = 2; isTaken(name); ++number) name = base + "-" + std::to_string(number);
  return name;
}

}  // namespace

bool LocalDBHelper::IsLocalDBUnreadable() {
  Connection* connection = nullptr;
  if (!GetDBConnection(connection)) return false;

  // Reading the first page checks the pass phrase, and the quick check reads every other page once. They stay cached
  // for the catalogue's reads that follow.
  std::string verdict;
  int tables = 0;
  const bool checked =
      connection->run({"PRAGMA quick_check"}, [&](Row& row) { verdict = verdict.empty() ? row.nextText() : verdict; })
          .ranToEnd &&
      connection->run({"SELECT count(*) FROM sqlite_master"}, [&](Row& row) { row.into(tables); }).ranToEnd;
  const bool unreadable = checked ? verdict != kOkay || tables == 0 : connection->failedOnDamage();
  if (!unreadable) return false;

  engine::log("The save file cannot be read: %s\n", checked ? verdict.c_str() : connection->errorMessage());
  unreadableFiles_.push_back(std::move(connection_));
  return true;
}

std::string LocalDBHelper::SetAsideLocalDB() {
  const std::string& path = GetLocalWDBPath();
  const std::string kept = freeName(path + ".unreadable-" + localDateAndTime());

  // The file goes first, and a side file that cannot follow it takes it back, so that a log never parts from it.
  if (!files::rename(path, kept)) return "";
  std::vector<std::string> moved{""};
  for (const char* suffix : kSideFiles) {
    if (!files::exists(path + suffix)) continue;
    if (!files::rename(path + suffix, kept + suffix)) {
      for (const std::string& back : moved) files::rename(kept + back, path + back);
      return "";
    }
    moved.push_back(suffix);
  }
  return kept;
}
