#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

// The running actions and timers of one node. Any of them may start or end any other, itself included: an entry that
// is ended is only marked, and one that is started waits for the next frame.
class Schedule {
 public:
  using TimerCallback = std::function<void(float seconds)>;

  void startAction(Action action, int tag);
  void stopActions();
  bool hasActions() const;

  void startTimer(std::string_view name, float interval, bool repeats, TimerCallback callback);
  void cancelTimer(std::string_view name);
  void cancelAllTimers();
  bool hasTimer(std::string_view name) const;

  void stopAll();
  bool isIdle() const { return entries_.empty(); }
  void advance(Node& node, float seconds);

 private:
  struct Entry {
    Action step;
    std::string timerName;  // empty for an action
    int tag;
    long startFrame;
    bool ended = false;

    bool isAction() const { return timerName.empty(); }
  };

  Entry& start(std::string_view timerName, int tag);
  void endWhere(const std::function<bool(const Entry&)>& matches);

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
