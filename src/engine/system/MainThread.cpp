/*
 * Keeps a locked queue that threads add to and runPosted empties in posting order.
 */
#include "engine/system/MainThread.h"

#include <mutex>
#include <vector>

namespace engine::mainThread {
namespace {

struct Inbox {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

// Never destroyed: a Java thread may still post while the process ends.
Inbox& inbox() {
  static auto* instance = new Inbox;
  return *instance;
}

// Each thread has its own flag, false until that thread calls adopt.
thread_local bool adopted = false;

}  // namespace

bool isCurrent() { return adopted; }

void post(std::function<void()> work) {
  const std::scoped_lock lock(inbox().mutex);
  inbox().work.push_back(std::move(work));
}

void run(std::function<void()> work) { isCurrent() ? work() : post(std::move(work)); }

void adopt() { adopted = true; }

void runPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(inbox().mutex);
    // Taking the queue out frees the lock before the work runs, so work may itself post, for the
    // next call.
    due.swap(inbox().work);
  }
  for (const auto& work : due) work();
}

}  // namespace engine::mainThread
