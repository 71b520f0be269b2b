#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_vfs;

namespace database {

using Value = std::variant<std::int64_t, std::string>;

// SQL with a "?" for each value. Values are always bound, never written into the text.
struct Statement {
  std::string sql;
  std::vector<Value> values;
};

// Puts `fileSystem` under every connection opened from now on, or SQLite's own again with null, and answers SQLite's
// own, to which a wrapper passes its work on. Tests use it to give the game a disk that fails.
sqlite3_vfs* useFileSystem(sqlite3_vfs* fileSystem);

// "?, ?, ?" for three.
std::string placeholders(std::size_t count);

// A result row, read from left to right. NULL reads as 0 or as an empty text.
class Row {
 public:
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

  bool atEnd() const;
  int nextInt();
  std::string nextText();

  // Reads one column into each output: a text, an int, a flag or an enumeration.
  template <class... Outputs>
  void into(Outputs&... outputs) {
    (read(outputs), ...);
  }

 private:
  void read(std::string& output) { output = nextText(); }
  template <class Number>
  void read(Number& output) {
    output = static_cast<Number>(nextInt());
  }

  sqlite3_stmt* statement_;
  int column_ = 0;
};

using RowReader = std::function<void(Row&)>;

// How a query went. Each read reports by one of the two rules.
struct ReadResult {
  int rows = 0;
  bool ranToEnd = false;

  bool foundRow() const { return rows > 0; }
  bool completedQuery() const { return rows > 0 || ranToEnd; }
};

// An open, encrypted database file; with LookOnlyDisk, the only code that calls SQLCipher. Every statement commits on
// its own.
class Connection {
 public:
  // kLookOnly reads an existing file, and its log, without writing anything beside it or in it, not even on closing.
  enum class Mode { kExisting, kCreate, kLookOnly };

  // Null when the file cannot be opened. A wrong pass phrase shows only at the first statement.
  static std::unique_ptr<Connection> open(const std::string& path, const std::string& passphrase,
                                          Mode mode = Mode::kExisting);
  Connection(const Connection&) = delete;
  ~Connection();

  ReadResult run(const Statement& statement, const RowReader& readRow = {});
  // Any number of statements without values.
  bool runScript(const std::string& sql);
  // Why the last statement failed.
  const char* errorMessage() const;
  // Whether it failed because the file is no database under this pass phrase, or a damaged one.
  bool failedOnDamage() const;
  // The first of them: no database under this pass phrase, or one whose first page is damaged.
  bool failedOnFirstPage() const;

 private:
  explicit Connection(sqlite3* handle) : handle_(handle) {}

  sqlite3* handle_;
};

}  // namespace database
