#pragma once

#include <utility>

#include "core/services/ProcessingManager.h"
#include "database/CommandRecords.h"

// Once the action under way ends, the ads switch in memory follows the file, whether the action was stored or not.
void followAdsSwitchAfterAction();

// Work that the game server left for this player, as it waits in the command queue. Running it marks its row as done,
// in the same action as the work itself: a command whose action fails stays pending, untouched, and the player is told.
class UserCommands : public IBaseCommand {
 public:
  explicit UserCommands(_UserGlobalCommand command) : command_(std::move(command)) {}

  // A reward that can't be credited stays pending, and gives false. The server hears of it only once it is stored.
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
  bool ChangeSublevel() const;

  _UserGlobalCommand command_;
};
