/*
 * Drains the command queue from the front and puts back the commands that ask to stay.
 */
#include "core/services/ProcessingManager.h"

void ProcessingManager::AddCommand(std::unique_ptr<IBaseCommand> command) { lstCommands.push_back(std::move(command)); }

bool ProcessingManager::ProcessCommands() {
  const bool any = AreCommandsAvailable();
  // Kept commands are gathered apart, since returning them to the queue at once would keep the
  // loop from ending.
  std::list<std::unique_ptr<IBaseCommand>> waiting;
  while (AreCommandsAvailable()) {
    auto command = std::move(lstCommands.front());
    lstCommands.pop_front();
    if (!command) continue;
    command->Execute();
    if (command->staysQueued()) waiting.push_back(std::move(command));
  }
  lstCommands.splice(lstCommands.begin(), waiting);
  return any;
}
