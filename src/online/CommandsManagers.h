#pragma once

#include <map>
#include <vector>

#include "core/services/IRequestCallBack.h"
#include "core/services/Singleton.h"
#include "database/CommandRecords.h"

// Takes the server's commands from a reply into the database and the command queue, each of them once. The user's and
// the global commands differ only in their table and in what runs them.
class CommandsManager : public IRequestCallBack {
 public:
  using Commands = std::vector<_UserGlobalCommand>;

  // Queues the commands that an earlier run stored and did not get to, in the order of their ids.
  void Initialize();
  void AddPendingCommandToProcessingLoop();

 protected:
  struct Side;

  explicit CommandsManager(const Side& side) : side_(side) {}
  ~CommandsManager() = default;

  void saveNew(const Commands& commands);

  static const Side kUserSide, kGlobalSide;

 private:
  void queue(_UserGlobalCommand command) const;

  const Side& side_;
  std::map<int, _UserGlobalCommand> pendingById_;
};

class UserCommandsManager final : public CommandsManager, Singleton<UserCommandsManager> {
 public:
  static UserCommandsManager* getInstance() { return instance(); }

  void Callback(BaseNetworkOp* operation, const void* context) override;
  void SaveNewUserCommandInDB(const Commands& commands) { saveNew(commands); }
  void SendGetUserCommands() {}

 private:
  friend Singleton;
  UserCommandsManager() : CommandsManager(kUserSide) {}
};

class GlobalCommandsManager final : public CommandsManager, Singleton<GlobalCommandsManager> {
 public:
  static GlobalCommandsManager* getInstance() { return instance(); }

  void Callback(BaseNetworkOp* operation, const void* context) override;
  void SaveNewGlobalCommandInDB(const Commands& commands) { saveNew(commands); }
  void SendGetGlobalCommands() {}

 private:
  friend Singleton;
  GlobalCommandsManager() : CommandsManager(kGlobalSide) {}
};
