#include "engine/system/Log.h"

#include <fstream>
#include <mutex>

#include "engine/system/Format.h"

namespace engine {
namespace {

struct LogFile {
  std::mutex mutex;
  std::ofstream stream;
};

// Never destroyed: a Java thread may still log while the process ends.
LogFile& logFile() {
  static auto* file = new LogFile;
  return *file;
}

}  // namespace

void log(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string line = formatList(pattern, arguments);
  va_end(arguments);
  if (!line.ends_with('\n')) line += '\n';

  const std::scoped_lock lock(logFile().mutex);
  if (logFile().stream.is_open()) logFile().stream << line << std::flush;
}

bool openLog(const std::string& path) {
  const std::scoped_lock lock(logFile().mutex);
  logFile().stream = std::ofstream(path);
  return logFile().stream.is_open();
}

}  // namespace engine
