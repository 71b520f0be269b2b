#pragma once

#include <vector>

#include "database/CommandRecords.h"
#include "online/BaseNetworkOp.h"

// An operation of the game server: sends the caller's bytes and expects a JSON object. Its name, method and path follow
// from its kind, by the table in ServerOps.cpp.
class JsonOp : public BaseNetworkOp {
 public:
  unsigned Execute() override;

 protected:
  JsonOp(typeNetworkOperations kind, std::vector<char> body, IRequestCallBack* callback, const void* context,
         std::string id);

  // Appends the reply's well-formed commands of this type. True when there was one.
  bool readCommands(const std::string& type, std::vector<_UserGlobalCommand>& commands) const;

 private:
  std::vector<char> body_;
  std::string strId;
};

template <typeNetworkOperations kKind>
class ServerOp : public JsonOp {
 public:
  // `id` ends the path of the two operations that complete a picture.
  ServerOp(std::vector<char> body, IRequestCallBack* callback, const void* context, std::string id = "")
      : JsonOp(kKind, std::move(body), callback, context, std::move(id)) {}
};

using SublevelStartOp = ServerOp<kOpSublevelStart>;
using SublevelCompleteOp = ServerOp<kOpSublevelComplete>;
using SetUserPreferenceOp = ServerOp<kOpSetUserPreference>;
using SetUserIAPDataOp = ServerOp<kOpSetUserIAPData>;
using GetDailyPuzzleDataOp = ServerOp<kOpGetDailyPuzzleData>;
using DailyPuzzleStartOp = ServerOp<kOpDailyPuzzleStart>;
using DailyPuzzleCompleteOp = ServerOp<kOpDailyPuzzleComplete>;
using MarkUserCommandsOp = ServerOp<kOpMarkUserCommands>;
using SetUserNTokenCommandsOp = ServerOp<kOpSetUserNToken>;
using SendUserPrefLangOp = ServerOp<kOpSendUserPrefLang>;
using SendUserReferGrantOp = ServerOp<kOpSendUserReferGrant>;
using GetSettingsStateOp = ServerOp<kOpGetSettingsState>;
using SendUserQuestsDataOp = ServerOp<kOpSendUserQuestsData>;

class LoginOp : public ServerOp<kOpLogin> {
 public:
  // What the server tells the client to do. Any other number asks for nothing.
  enum ReturnType : int {
    kStartWithGift = 2,  // also when the reply names no type
    kStart = 4,
    kRestore = 7,
    kRestoreToo = 8,
    kRestoreAsNewPlayer = 9,
  };

  using ServerOp::ServerOp;
  ReturnType GetLoginReturnType() const;
};

class GetUserCommandsOp : public ServerOp<kOpGetUserCommands> {
 public:
  using ServerOp::ServerOp;
  bool GetUserCommand(std::vector<_UserGlobalCommand>& commands) const { return readCommands("userCmd", commands); }
};

class GetGlobalCommandsOp : public ServerOp<kOpGetGlobalCommands> {
 public:
  using ServerOp::ServerOp;
  bool GetGlobalCommand(std::vector<_UserGlobalCommand>& commands) const { return readCommands("globalCmd", commands); }
};
