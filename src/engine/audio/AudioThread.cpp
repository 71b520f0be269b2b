/*
 * Runs posted work one piece at a time on its own thread. The mixer is opened, used and destroyed
 * on that thread alone; the mutex guards just the queue.
 */
#include "engine/audio/AudioThread.h"

#include <SDL_thread.h>

#include "engine/audio/Mixer.h"

namespace engine::audio {

void AudioThread::post(Work work) {
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(work));
  posted_.notify_one();
}

void AudioThread::run(std::stop_token stop) {
  std::unique_ptr<Mixer> mixer = Mixer::open();
  while (const Work work = waitForWork(stop)) {
    if (mixer) work(*mixer);
  }
  mixer.reset();
  SDL_TLSCleanup();  // SDL frees a thread's last error only for threads that it started
}

AudioThread::Work AudioThread::waitForWork(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request, this still answers true while work is queued, so the queue is emptied
  // before the thread ends.
  if (!posted_.wait(lock, stop, [this] { return !queue_.empty(); })) return nullptr;
  Work work = std::move(queue_.front());
  queue_.pop_front();
  return work;
}

}  // namespace engine::audio
