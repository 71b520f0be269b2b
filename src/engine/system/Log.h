#pragma once

#include <string>

namespace engine {

// Writes one line to the log file; a closing line break in the pattern is optional. Safe on any thread. A line that
// cannot be written whole, as on a full disk, is left out, and the next line that can be says how many were.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

// Starts the log afresh in this file. Lines logged while no file is open are dropped.
bool openLog(const std::string& path);

}  // namespace engine
