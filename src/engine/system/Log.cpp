#include "engine/system/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "engine/system/Format.h"

namespace engine {
namespace {

// Holds whole lines only: a line that does not fit is taken back, and the lines after it are tried anew, so that the
// log goes on as soon as the disk has room again.
class LogFile {
 public:
  bool open(const std::string& path) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    length_ = 0;
    cutShort_ = false;
    dropped_ = 0;
    return descriptor_ >= 0;
  }

  void add(const std::string& line) {
    if (descriptor_ < 0) return;
    const bool written =
        dropped_ == 0 ? append(line) : append(format("(lines that could not be written: %ld)\n", dropped_) + line);
    dropped_ = written ? 0 : dropped_ + 1;
  }

  std::mutex mutex;

 private:
  bool append(const std::string& line) {
    if (cutShort_) cutShort_ = ftruncate(descriptor_, length_) != 0;
    if (cutShort_) return false;
    for (std::size_t written = 0; written < line.size();) {
      const ssize_t count = write(descriptor_, line.data() + written, line.size() - written);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        if (written > 0) cutShort_ = ftruncate(descriptor_, length_) != 0;
        return false;
      }
      written += static_cast<std::size_t>(count);
    }
    length_ += static_cast<off_t>(line.size());
    return true;
  }

  int descriptor_ = -1;
  off_t length_ = 0;       // of the whole lines
  bool cutShort_ = false;  // the file still ends in part of a line that could not be taken back
  long dropped_ = 0;       // since the last line that was written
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
  logFile().add(line);
}

bool openLog(const std::string& path) {
  const std::scoped_lock lock(logFile().mutex);
  return logFile().open(path);
}

}  // namespace engine
