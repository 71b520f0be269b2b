#pragma once

#include <utility>

#include "core/services/ProcessingManager.h"
#include "database/CommandRecords.h"

// Work that the game server left for this player, as it waits in the command queue. Running it marks its row as done.
class UserCommands : public IBaseCommand {
 public:
  explicit UserCommands(_UserGlobalCommand command) : command_(std::move(command)) {}

  // A reward that can't be credited stays pending, and gives false.
  bool Execute() override;

 private:
  _UserGlobalCommand command_;
};

// The same, for work left for every client.
class GlobalCommands : public IBaseCommand {
 public:
  explicit GlobalCommands(_UserGlobalCommand command) : command_(std::move(command)) {}

  bool Execute() override;

 private:
  void ChangeSublevel() const;

  _UserGlobalCommand command_;
};
