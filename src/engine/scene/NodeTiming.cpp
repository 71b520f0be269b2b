/*
 * Gives a node its timers and actions through a Schedule that is made on first use. advanceTree
 * collects the nodes whose schedules hold entries and then advances each once; stopTree ends
 * everything in a branch that leaves the tree.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Schedule.h"

namespace engine {
namespace {

Schedule::TimerCallback ignoringTime(std::function<void()> callback) {
  return [callback = std::move(callback)](float) { callback(); };
}

}  // namespace

Schedule& Node::schedule() {
  if (!schedule_) schedule_ = std::make_unique<Schedule>();
  return *schedule_;
}

void Node::run(Action action, int tag) { schedule().startAction(std::move(action), tag); }
void Node::stopActions() { schedule().stopActions(); }
bool Node::hasActions() const { return schedule_ && schedule_->hasActions(); }

void Node::after(float seconds, std::string_view name, std::function<void()> callback) {
  schedule().startTimer(name, seconds, false, ignoringTime(std::move(callback)));
}

void Node::every(float seconds, std::string_view name, std::function<void()> callback) {
  // The check keeps a running timer as it is, since startTimer would cancel it and begin its
  // interval again.
  if (!hasTimer(name)) schedule().startTimer(name, seconds, true, ignoringTime(std::move(callback)));
}

void Node::everyFrame(std::string_view name, std::function<void(float seconds)> callback) {
  // An interval of 0 makes the timer due in every frame after the one that set it.
  if (!hasTimer(name)) schedule().startTimer(name, 0, true, std::move(callback));
}

void Node::cancelTimer(std::string_view name) { schedule().cancelTimer(name); }
void Node::cancelAllTimers() { schedule().cancelAllTimers(); }
bool Node::hasTimer(std::string_view name) const { return schedule_ && schedule_->hasTimer(name); }

void Node::stopTree() {
  if (schedule_) schedule_->stopAll();
  for (const Ref<Node>& child : children_) child->stopTree();
}

void Node::collectBusy(std::vector<Ref<Node>>& busy) {
  if (schedule_ && !schedule_->isIdle()) busy.push_back(shared_from_this());
  for (const Ref<Node>& child : children_) child->collectBusy(busy);
}

// The nodes are gathered first and held, because their callbacks are free to change the tree.
void Node::advanceTree(float seconds) {
  std::vector<Ref<Node>> busy;
  collectBusy(busy);
  // A node removed by an earlier callback is still visited, but stopTree has emptied its schedule
  // by then.
  for (const Ref<Node>& node : busy) node->schedule_->advance(*node, seconds);
}

}  // namespace engine
