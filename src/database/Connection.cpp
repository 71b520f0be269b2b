#include "database/Connection.h"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <utility>

#include "database/LookOnlyDisk.h"

namespace database {
namespace {

using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

std::string hexOf(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 15]};
}

Prepared prepare(sqlite3* handle, const Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(handle, statement.sql.c_str(), -1, &raw, nullptr);
  Prepared prepared(raw, sqlite3_finalize);
  int index = 0;
  for (const Value& value : statement.values) {
    if (prepared && bindValue(raw, ++index, value) != SQLITE_OK) prepared.reset();
  }
  return prepared;
}

// The key that SQLCipher would derive from `passphrase` and the salt that begins the file, in its own form for a key
// given whole; the pass phrase itself when the file has no salt to read. Deriving takes longer than the rest of an
// opening, and a start opens the file twice, once to look at it and once to use it, so each key is derived once.
std::string keyFor(const std::string& path, const std::string& passphrase) {
  constexpr int kSaltSize = 16, kKeySize = 32, kRounds = 64000;  // SQLCipher's own, with which the file was made
  std::string salt(kSaltSize, '\0');
  if (passphrase.empty() || !std::ifstream(path, std::ios::binary).read(salt.data(), kSaltSize)) return passphrase;

  static std::map<std::pair<std::string, std::string>, std::string> derived;
  auto [found, added] = derived.try_emplace({passphrase, salt});
  if (!added) return found->second;
  std::array<unsigned char, kKeySize> key{};
  if (!PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), kSaltSize, kRounds, kKeySize,
                              key.data())) {
    derived.erase(found);
    return passphrase;
  }
  std::string& text = found->second;
  text = "x'";
  for (const unsigned char byte : key) text += hexOf(byte);
  text += "'";
  return text;
}

}  // namespace

sqlite3_vfs* useFileSystem(sqlite3_vfs* fileSystem) {
  static sqlite3_vfs* const own = sqlite3_vfs_find(nullptr);
  sqlite3_vfs_register(fileSystem ? fileSystem : own, 1);
  return own;
}

std::string placeholders(std::size_t count) {
  std::string list;
  for (std::size_t i = 0; i < count; ++i) list += i == 0 ? "?" : ", ?";
  return list;
}

bool Row::atEnd() const { return column_ >= sqlite3_column_count(statement_); }

int Row::nextInt() { return sqlite3_column_int(statement_, column_++); }

std::string Row::nextText() {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column_));
  const int length = sqlite3_column_bytes(statement_, column_++);
  return text ? std::string(text, length) : "";
}

std::unique_ptr<Connection> Connection::open(const std::string& path, const std::string& passphrase, Mode mode) {
  sqlite3* handle = nullptr;
  const bool lookOnly = mode == Mode::kLookOnly;
  const int flags =
      lookOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (mode == Mode::kCreate ? SQLITE_OPEN_CREATE : 0);
  const int status = sqlite3_open_v2(path.c_str(), &handle, flags, lookOnly ? lookOnlyDisk() : nullptr);
  std::unique_ptr<Connection> connection(new Connection(handle));  // a failed open leaves a handle to close too
  if (status != SQLITE_OK) return nullptr;
  const std::string key = mode == Mode::kCreate ? passphrase : keyFor(path, passphrase);
  sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
  if (lookOnly) return connection->runScript("PRAGMA locking_mode = EXCLUSIVE") ? std::move(connection) : nullptr;
  // The file keeps a write-ahead log, and only full syncing puts each commit on the disk before it is reported.
  connection->runScript("PRAGMA synchronous = FULL");
  return connection;
}

Connection::~Connection() { sqlite3_close(handle_); }

ReadResult Connection::run(const Statement& statement, const RowReader& readRow) {
  ReadResult result;
  const Prepared prepared = prepare(handle_, statement);
  if (!prepared) return result;
  int status;
  while ((status = sqlite3_step(prepared.get())) == SQLITE_ROW) {
    ++result.rows;
    Row row(prepared.get());
    if (readRow) readRow(row);
  }
  result.ranToEnd = status == SQLITE_DONE;
  return result;
}

bool Connection::runScript(const std::string& sql) {
  return sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

const char* Connection::errorMessage() const { return sqlite3_errmsg(handle_); }

bool Connection::failedOnDamage() const {
  const int status = sqlite3_errcode(handle_);
  return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
}

bool Connection::failedOnFirstPage() const { return sqlite3_errcode(handle_) == SQLITE_NOTADB; }

}  // namespace database
