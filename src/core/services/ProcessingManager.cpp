#include "core/services/ProcessingManager.h"

void ProcessingManager::AddCommand(std::unique_ptr<IBaseCommand> command) { lstCommands.push_back(std::move(command)); }

bool ProcessingManager::ProcessCommands() {
  const bool any = AreCommandsAvailable();
  while (AreCommandsAvailable()) {
    const auto command = std::move(lstCommands.front());
    lstCommands.pop_front();
    if (command) command->Execute();
  }
  return any;
}
