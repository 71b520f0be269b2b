/*
 * Moves server commands through the database into ProcessingManager's queue. A reply enters at a
 * Callback, which checks kind and success, reads the list and passes it to saveNew; there each new
 * command is stored first and queued second. Initialize is the other way in, for commands the
 * database still lists as pending. The Side chosen at construction supplies the table's functions,
 * the record kind and the command class to both ways.
 */
#include "online/CommandsManagers.h"

#include "database/LocalDBManager.h"
#include "online/ServerCommands.h"
#include "online/ServerOps.h"

namespace {

template <class Command>
std::unique_ptr<IBaseCommand> makeCommand(const _UserGlobalCommand& record) {
  return std::make_unique<Command>(record);
}

}  // namespace

struct CommandsManager::Side {
  _UserGlobalCommand::Kind kind;
  bool (LocalDBManager::*readPending)(std::map<int, _UserGlobalCommand>&);
  bool (LocalDBManager::*isStored)(int);
  bool (LocalDBManager::*store)(const _UserGlobalCommand&);
  std::unique_ptr<IBaseCommand> (*make)(const _UserGlobalCommand&);
};

const CommandsManager::Side CommandsManager::kUserSide{_UserGlobalCommand::kUser, &LocalDBManager::getUserCommandFromDB,
                                                       &LocalDBManager::checkUserCommandExist,
                                                       &LocalDBManager::insertUserCommand, makeCommand<UserCommands>};

const CommandsManager::Side CommandsManager::kGlobalSide{
    _UserGlobalCommand::kGlobal, &LocalDBManager::getGlobalCommandFromDB, &LocalDBManager::checkGlobalCommandExist,
    &LocalDBManager::insertGlobalCommand, makeCommand<GlobalCommands>};

void CommandsManager::Initialize() {
  // Entries of an earlier call must go first, or they would be queued again.
  pendingById_.clear();
  (LocalDBManager::getInstance()->*side_.readPending)(pendingById_);
  AddPendingCommandToProcessingLoop();
}

void CommandsManager::AddPendingCommandToProcessingLoop() {
  // The map keeps its entries, so each further call queues them all again.
  for (const auto& [id, command] : pendingById_) queue(command);
}

// A command without a row could not be marked as done, and would run again with every reply that holds it.
void CommandsManager::saveNew(const Commands& commands) {
  LocalDBManager* database = LocalDBManager::getInstance();
  for (const _UserGlobalCommand& command : commands) {
    // This also catches an id that occurs twice in one list: once the first copy is stored, the
    // second is skipped.
    if ((database->*side_.isStored)(command.cmdId)) continue;
    if (database->storeHarmless("a command that is not stored comes again with the next list from the server",
                                [&] { return (database->*side_.store)(command); }))
      queue(command);
  }
}

void CommandsManager::queue(_UserGlobalCommand command) const {
  // The record is taken by value, so setting its kind leaves the caller's list and pendingById_
  // unchanged.
  command.kind = side_.kind;
  ProcessingManager::getInstance()->AddCommand(side_.make(command));
}

void UserCommandsManager::Callback(BaseNetworkOp* operation, const void*) {
  if (!operation || !operation->Succeeded(kOpGetUserCommands)) return;
  Commands commands;
  // The cast checks nothing itself and rests on the kind tested above.
  if (static_cast<GetUserCommandsOp*>(operation)->GetUserCommand(commands)) SaveNewUserCommandInDB(commands);
}

void GlobalCommandsManager::Callback(BaseNetworkOp* operation, const void*) {
  if (!operation || !operation->Succeeded(kOpGetGlobalCommands)) return;
  Commands commands;
  if (static_cast<GetGlobalCommandsOp*>(operation)->GetGlobalCommand(commands)) SaveNewGlobalCommandInDB(commands);
}
