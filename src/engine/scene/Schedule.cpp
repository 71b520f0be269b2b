/*
 * Runs a node's timers and actions as one list of steps, a timer being a named entry whose step
 * waits and then calls back. Ending an entry sets its flag and takes it off the list, while
 * advance works on a copy and checks the flag before each step, so callbacks may change the list.
 */
#include "engine/scene/Schedule.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {

Schedule::Entry& Schedule::start(std::string_view timerName, int tag) {
  return *entries_.emplace_back(new Entry{{}, std::string(timerName), tag, stage::frameNumber()});
}

void Schedule::endWhere(const std::function<bool(const Entry&)>& matches) {
  // Entries that were marked earlier go too, so a matcher that matches nothing still sweeps the
  // list.
  std::erase_if(entries_, [&](const auto& entry) { return entry->ended |= matches(*entry); });
}

void Schedule::startAction(Action action, int tag) {
  if (tag != kNoTag) endWhere([tag](const Entry& entry) { return entry.tag == tag; });
  start({}, tag).step = std::move(action);
}

void Schedule::stopActions() { endWhere(&Entry::isAction); }

bool Schedule::hasActions() const {
  return std::ranges::any_of(entries_, [](const auto& entry) { return entry->isAction() && !entry->ended; });
}

void Schedule::startTimer(std::string_view name, float interval, bool repeats, TimerCallback callback) {
  cancelTimer(name);
  Entry& timer = start(name, kNoTag);
  // The step refers to its own entry, which stays in place on the heap when the list grows.
  timer.step = [&timer, interval, repeats, callback = std::move(callback), wait = act::delay(interval)](
                   Node& node, float seconds) mutable -> std::optional<float> {
    // With an interval of 1 s, 0.2 s late makes the next wait 0.8 s, while 1.5 s late makes it a
    // full 1 s.
    const std::optional<float> late = wait(node, seconds);
    if (!late) return std::nullopt;
    // A late frame keeps the beat, but missed beats are not made up for.
    wait = act::delay(*late < interval ? interval - *late : interval);
    // Marked before the callback, so that the callback can set a timer of the same name and find
    // the name free.
    timer.ended = !repeats;
    callback(seconds);
    return std::nullopt;
  };
}

void Schedule::cancelTimer(std::string_view name) {
  endWhere([name](const Entry& entry) { return entry.timerName == name; });
}

void Schedule::cancelAllTimers() { endWhere(std::not_fn(&Entry::isAction)); }

bool Schedule::hasTimer(std::string_view name) const {
  return std::ranges::any_of(entries_, [name](const auto& entry) { return entry->timerName == name && !entry->ended; });
}

void Schedule::stopAll() {
  endWhere([](const Entry&) { return true; });
}

void Schedule::advance(Node& node, float seconds) {
  for (const auto& entry : std::vector(entries_)) {
    if (entry->ended || entry->startFrame == stage::frameNumber()) continue;
    const act::StopWhen stop(entry->ended);
    if (entry->step(node, seconds)) entry->ended = true;
  }
  endWhere([](const Entry&) { return false; });
}

}  // namespace engine
