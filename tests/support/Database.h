#pragma once

#include <string>

namespace support {

// Runs one statement on the game's own connection and gives its rows as "1|Alps; 2|Coast". Throws when it fails.
std::string sql(const std::string& statement);

// Builds a database with the real schema and these rows, by the tool that builds the packaged one.
bool packDatabase(const std::string& path, const std::string& rows);

}  // namespace support
