#include "support/NoRoom.h"

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace support {
namespace {

void limitFiles(rlim_t bytes) {
  const rlimit limit{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("the size of files cannot be limited");
}

}  // namespace

NoRoomPast::NoRoomPast(long bytes) {
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit is to fail, not to end the process
  limitFiles(static_cast<rlim_t>(bytes));
}

NoRoomPast::~NoRoomPast() { limitFiles(RLIM_INFINITY); }

}  // namespace support
