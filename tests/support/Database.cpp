/*
 * Gives tests direct access to the game's database, as text from a statement or as a new file
 * packed from rows.
 */
#include "support/Database.h"

#include <cstdlib>
#include <stdexcept>

#include "database/LocalDBHelper.h"
#include "engine/system/Files.h"
#include "support/Folders.h"

namespace support {

std::string sql(const std::string& statement) {
  database::Connection* connection = nullptr;
  if (!LocalDBHelper::getInstance()->GetDBConnection(connection)) throw std::runtime_error("there is no database");

  std::string text;
  const char* separator = "";
  const auto append = [&](database::Row& row) {
    while (!row.atEnd()) {
      text += separator + row.nextText();
      separator = "|";
    }
    // The next row's first value gets this in front. If no row follows, it is never written.
    separator = "; ";
  };
  if (!connection->run({statement}, append).ranToEnd) {
    throw std::runtime_error(statement + ": " + connection->errorMessage());
  }
  return text;
}

bool packDatabase(const std::string& path, const std::string& rows) {
  const TemporaryFolder scratch;
  const std::string script = scratch.path() + "rows.sql";
  // The quotes keep paths with spaces whole; a path with a single quote in it would break the
  // command.
  const std::string command = "'" + buildFolder() + "tools/pack-database' '" + path + "' '" + script + "'";
  return engine::files::write(script, rows) && std::system(command.c_str()) == 0;
}

}  // namespace support
