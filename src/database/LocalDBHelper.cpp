/*
 * Keeps one lazily opened connection to the database file and funnels writes through nested
 * actions that share a single transaction. A write passes through UpdateDBData and RunAction to
 * BeginAction and EndAction, which count the depth so that only the outermost pair talks to
 * SQLite. Reads use the same connection, so within an action they see its uncommitted writes.
 * Failure flags gather until the outermost end, which commits or rolls back and then runs the
 * settlers.
 */
#include "database/LocalDBHelper.h"

#include <algorithm>
#include <utility>

#include "BuildSettings.h"
#include "database/TextFields.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

using namespace database;

namespace {

constexpr char kFileName[] = "CDB.db";
constexpr int kLowestVersion = -1;

// A log that outlived its database would be replayed into the next file of that name.
void removeSideFiles(const std::string& path) {
  for (const char* suffix : LocalDBHelper::kSideFiles) engine::files::remove(path + suffix);
}

}  // namespace

const std::string& LocalDBHelper::GetLocalWDBPath() {
  if (path_.empty()) path_ = engine::files::writableFolder() + kFileName;
  return path_;
}

bool LocalDBHelper::IsLocalDBPresent() { return engine::files::exists(GetLocalWDBPath()); }

bool LocalDBHelper::CreateLocalDB() {
  const auto packaged = engine::files::read(kFileName);
  // Checked before anything is closed or removed, so a missing or empty packaged file leaves the
  // present database as it was.
  if (unusable_ || !packaged || packaged->empty()) return false;
  CloseDBConnection();
  removeSideFiles(GetLocalWDBPath());
  return engine::files::write(GetLocalWDBPath(), *packaged);
}

bool LocalDBHelper::DeleteLocalDB() {
  CloseDBConnection();
  // The side files go only after the database itself, so a failed removal does not part it from
  // its log.
  if (!engine::files::remove(GetLocalWDBPath())) return false;
  removeSideFiles(GetLocalWDBPath());
  unusable_ = false;
  return true;
}

bool LocalDBHelper::GetDBConnection(Connection*& connection) {
  if (!connection_ && !unusable_) connection_ = Connection::open(GetLocalWDBPath(), settings::kDbPassphrase);
  connection = connection_.get();
  return connection != nullptr;
}

void LocalDBHelper::CloseDBConnection() { connection_.reset(); }

bool LocalDBHelper::GetDBVersionInfo(std::string& version, std::string& date) {
  // The outputs follow the column order of the query, Date first, not the order of the parameters.
  return readInto({"SELECT Date, Version FROM DBDataInfo"}, date, version).foundRow();
}

bool LocalDBHelper::RunDBUpgrade() {
  std::string version, date;
  // A version of "-2" is reset to 0, while "-1" or "5" ends here with false.
  if (!GetDBVersionInfo(version, date) || leadingInteger(version) >= kLowestVersion) return false;
  return write("UPDATE DBDataInfo SET Version = ?", {"0"});
}

bool LocalDBHelper::UpdateDBData(const std::vector<Statement>& statements) {
  return RunAction([&] {
    // Stops at the first statement that fails. The connection is open here, because RunAction
    // calls this only after a successful begin.
    const bool ran = std::ranges::all_of(
        statements, [&](const Statement& statement) { return connection_->run(statement).ranToEnd; });
    storageFailed_ |= !ran;
    return ran;
  });
}

bool LocalDBHelper::BeginAction() {
  // The depth rises even when the begin fails, so every call needs its EndAction.
  if (actionDepth_++ > 0) return !actionFailed_;
  Connection* connection = nullptr;
  // Immediate, so that the action cannot find the file taken by another writer halfway through.
  actionFailed_ = !GetDBConnection(connection) || !connection->runScript("BEGIN IMMEDIATE");
  storageFailed_ = actionFailed_;
  return !actionFailed_;
}

bool LocalDBHelper::EndAction(bool keep) {
  // A failed inner action dooms the outermost one, even if that one ends with keep true.
  actionFailed_ |= !keep;
  if (--actionDepth_ > 0) return !actionFailed_;
  bool stored = !std::exchange(actionFailed_, false);
  if (stored && !connection_->runScript("COMMIT")) {
    stored = false;
    storageFailed_ = true;
  }
  if (!stored) {
    if (connection_) connection_->runScript("ROLLBACK");
    CloseDBConnection();  // see the header: the file is read afresh from here on
  }
  lastFailedToStore_ = std::exchange(storageFailed_, false);
  const char* harmless = std::exchange(harmlessBecause_, nullptr);
  if (lastFailedToStore_ && harmless) engine::log("A write could not be stored, which harms nothing: %s\n", harmless);
  // The depth is 0 and the list already emptied, so a settler may start an action of its own.
  for (const auto& settle : std::exchange(settlers_, {})) settle(stored);
  if (lastFailedToStore_ && !harmless && tell_) tell_();
  return stored;
}

bool LocalDBHelper::RunAction(const std::function<bool()>& writes, const char* harmlessBecause) {
  if (!InAction()) harmlessBecause_ = harmlessBecause;
  const bool begun = BeginAction();
  // EndAction runs even after a failed begin, to bring the depth back down; the writes are then
  // skipped.
  return EndAction(begun && writes());
}

void LocalDBHelper::AfterAction(std::function<void(bool stored)> settle) {
  if (InAction()) {
    settlers_.push_back(std::move(settle));
  } else {
    settle(true);
  }
}

bool LocalDBHelper::write(std::string sql, std::vector<Value> values) {
  return UpdateDBData({{std::move(sql), std::move(values)}});
}

bool LocalDBHelper::writeEach(const std::vector<Statement>& statements) { return UpdateDBData(statements); }

ReadResult LocalDBHelper::read(const Statement& query, const RowReader& readRow) {
  Connection* connection = nullptr;
  if (!GetDBConnection(connection)) return {};
  const ReadResult result = connection->run(query, readRow);
  if (!result.ranToEnd) engine::log("error: %s!\n", connection->errorMessage());
  return result;
}
