// pack-database OUT.db FILE.sql...
//
// Builds the encrypted database that is packaged with the app: the schema, the board tables, then the given files.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "BuildSettings.h"
#include "Schema.h"
#include "database/BoardTables.h"
#include "database/Connection.h"

namespace {

namespace fs = std::filesystem;
using database::Connection;

std::string boardTables() {
  std::string sql;
  for (const bool daily : {false, true}) {
    for (const _enumPuzzlePieceCount size : kGridSizes) {
      sql += "CREATE TABLE " + database::boardTable(size, daily) + " (PuzzleId INTEGER PRIMARY KEY, " +
             database::cellColumns(size, " TEXT") + ");";
    }
  }
  return sql;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return (std::ostringstream() << file.rdbuf()).str();
}

void pack(const std::string& path, const std::vector<std::string>& sqlFiles) {
  const auto connection = Connection::open(path, settings::kDbPassphrase, Connection::Mode::kCreate);
  if (!connection) throw std::runtime_error("cannot create " + path);
  const auto run = [&](const std::string& source, const std::string& sql) {
    if (!connection->runScript(sql)) throw std::runtime_error(source + ": " + connection->errorMessage());
  };

  // A failed file is thrown away, so nothing needs to be safe until it is whole.
  run(path, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  run("the schema", kSchema + boardTables());
  for (const std::string& file : sqlFiles) run(file, readFile(file));
  // With a write-ahead log a stored move costs a third of what it does with a rollback journal.
  run(path, "PRAGMA journal_mode = WAL");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pack-database OUT.db FILE.sql...\n";
    return 2;
  }
  const fs::path output = fs::absolute(argv[1]);
  const std::string partial = output.string() + ".part";
  try {
    fs::create_directories(output.parent_path());
    fs::remove(partial);
    pack(partial, {argv + 2, argv + argc});
    fs::rename(partial, output);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "pack-database: " << failure.what() << "\n";
    std::error_code ignored;
    fs::remove(partial, ignored);
    return 1;
  }
}
