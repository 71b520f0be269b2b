#pragma once

#include <list>
#include <memory>

#include "core/services/Singleton.h"

// Work that must not run at the moment it is asked for.
class IBaseCommand {
 public:
  virtual ~IBaseCommand() = default;
  virtual bool Execute() = 0;  // the queue ignores the answer
  // Asked after Execute: true keeps the command queued, in its place, to run again at the next drain.
  virtual bool staysQueued() const { return false; }
};

// The queue of commands. ProcessingView drains it every five seconds.
class ProcessingManager : Singleton<ProcessingManager> {
 public:
  static ProcessingManager* getInstance() { return instance(); }

  void AddCommand(std::unique_ptr<IBaseCommand> command);
  bool AreCommandsAvailable() const { return !lstCommands.empty(); }

  // Runs each command once, in order, those queued meanwhile included. Those that stay queued wait, ahead of any
  // queued later, for the next drain. False when there was none.
  bool ProcessCommands();

 private:
  friend Singleton;
  ProcessingManager() = default;

  std::list<std::unique_ptr<IBaseCommand>> lstCommands;
};
