#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::audio {

class Mixer;

// Opens the sound device and works on it in order, so that neither the start of the game nor a frame ever waits for a
// sound server or a decoder. Without a sound card the work is dropped.
class AudioThread {
 public:
  using Work = std::function<void(Mixer&)>;

  void post(Work work);

 private:
  void run(std::stop_token stop);
  Work waitForWork(std::stop_token stop);  // empty once stopped with nothing left to do

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Work> queue_;
  std::jthread thread_{[this](std::stop_token stop) { run(stop); }};
};

}  // namespace engine::audio
